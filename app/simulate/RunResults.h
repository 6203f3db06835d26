#pragma once
// The games of one run: those of the settings under study and, with --compare, those of the
// other settings, played with the same seeds.
#include <optional>
#include <string>
#include <vector>

#include "app/simulate/GameRow.h"
#include "app/simulate/RunInfo.h"
#include "app/simulate/TapTrace.h"

namespace chainup::simulate {

struct SettingsRun {
    std::string label;  // the settings folder, as given
    std::vector<GameRow> rows;
    std::vector<TapRecord> taps;  // with --trace: every tap of every game, in the rows' order
};

struct RunResults {
    RunInfo run;
    SettingsRun base;
    std::optional<SettingsRun> compare;
    // A sweep's settings after the first (which is `base`), in the sweep's order.
    std::vector<SettingsRun> sweep;
    int missingGames = 0;  // of a partial merge: games of the run no shard held, per model and settings
};

// The games of one model within a run of settings, in game order.
struct PolicyGames {
    PolicyChoice policy;
    std::vector<GameRow> rows;
};

// Every settings run of the results: base, then the compared settings or the sweep's points.
std::vector<const SettingsRun*> AllSettings(const RunResults& results);

// The rows of each model, the models in the order they first appear.
std::vector<PolicyGames> ByPolicy(const std::vector<GameRow>& rows);
// Rows grouped as ByPolicy groups them, each group in game order.
void SortByPolicyThenGame(std::vector<GameRow>& rows);

}  // namespace chainup::simulate
