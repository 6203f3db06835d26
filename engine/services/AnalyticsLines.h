#pragma once
// The one JSON line each report becomes, the same on the desktop (FileAnalytics) and in the
// browser (WebAnalytics), e.g.
//     {"event":"game_started","level":null}
//     {"event":"game_finished","levelComplete":false,"score":120.0,"level":"0"}
//     {"event":"game_summary","taps":31,"seconds":48.5,"resumed":false}
// with an "extra" object after "level" when extra properties are given. Text that isn't UTF-8 is
// replaced rather than thrown at the game. No line ends in a newline.
#include <string>

#include "engine/services/Analytics.h"

namespace engine {

std::string GameStartedLine(const std::optional<std::string>& level);
std::string GameFinishedLine(bool levelComplete, float score, const std::optional<std::string>& level,
                             const std::map<std::string, std::string>& extra);
std::string EventLine(std::string_view event, const std::vector<AnalyticsField>& fields);

}  // namespace engine
