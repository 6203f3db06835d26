#pragma once
// The games of one run: those of the settings under study and, with --compare, those of the
// other settings, played with the same seeds.
#include <optional>
#include <string>
#include <vector>

#include "app/simulate/GameRow.h"

namespace chainup::simulate {

struct SettingsRun {
    std::string label;  // the settings folder, as given
    std::vector<GameRow> rows;
};

struct RunResults {
    SettingsRun base;
    std::optional<SettingsRun> compare;
};

}  // namespace chainup::simulate
