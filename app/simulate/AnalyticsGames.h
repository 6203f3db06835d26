#pragma once
// The finished games of an analytics file (the desktop's JSON lines file, or the browser's
// "chainup.analytics" copied out of its storage), read for calibration. The file is outside input:
// it is read up to kMaxAnalyticsBytes at most, and a line that is not a whole report of the game's
// form (not JSON, a field missing, of another type or out of range, longer than
// kMaxAnalyticsLineBytes) is counted as bad and skipped, never trusted.
#include <cstddef>
#include <istream>
#include <stdexcept>
#include <vector>

#include "game/hooks/GameSummary.h"

namespace chainup::simulate {

// Some 600,000 games: far more than a fit needs, far less than memory holds.
constexpr std::size_t kMaxAnalyticsBytes = std::size_t{64} << 20;
constexpr std::size_t kMaxAnalyticsLineBytes = 4096;

struct AnalyticsGames {
    std::vector<game::GameSummary> games;  // whole games only: none resumed from the save
    int resumed = 0;                       // resumed games, left out
    int otherReports = 0;                  // well-formed lines of other events
    int badLines = 0;
    int firstBadLine = 0;  // 1-based; 0 when none
};

// A file larger than kMaxAnalyticsBytes.
struct AnalyticsTooLarge : std::runtime_error {
    using std::runtime_error::runtime_error;
};

AnalyticsGames ReadAnalyticsGames(std::istream& in);

}  // namespace chainup::simulate
