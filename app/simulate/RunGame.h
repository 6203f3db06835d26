#pragma once
// One game of a finished run, found by its index for `chainup replay --run OUTDIR --game I`: its
// row of games.csv and the run's tap limit, after checking that the settings the replay loads
// are the ones the run played (the same files, byte for byte).
#include <optional>
#include <stdexcept>
#include <string>

#include "app/simulate/GameRow.h"

namespace chainup::simulate {

// An output folder that does not hold the game asked for, or holds it on other settings.
struct RunGameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RunGame {
    GameRow row;
    int maxTaps = 0;
};

// `policy` picks the model of a run that played several; `resources` is the settings folder the
// replay loads ("" for the shipped one).
RunGame FindRunGame(const std::string& folder, int index, const std::optional<PolicyChoice>& policy,
                    const std::string& resources);

}  // namespace chainup::simulate
