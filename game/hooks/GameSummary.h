#pragma once
// What the analytics keep of each finished game, one "game_summary" report a game, e.g.
//     {"event":"game_summary","taps":31,"score":9520,"bestNumber":8,"seconds":48.5,"resumed":false}
// taps: the taps the game took; score: its final score; bestNumber: the highest number on the
// board at its end; seconds: from its first frame of play to its end, on the game's clock. A game
// resumed from the save after a restart counts its taps and seconds since the restart alone, so
// it says so: the designers' tools leave such games out of what needs the whole game.
#include <string_view>
#include <vector>

#include "engine/services/Analytics.h"

namespace game {

struct GameSummary {
    static constexpr std::string_view kEvent = "game_summary";
    static constexpr std::string_view kTaps = "taps";
    static constexpr std::string_view kScore = "score";
    static constexpr std::string_view kBestNumber = "bestNumber";
    static constexpr std::string_view kSeconds = "seconds";
    static constexpr std::string_view kResumed = "resumed";

    int taps = 0;
    int score = 0;
    int bestNumber = 0;
    double seconds = 0;
    bool resumed = false;

    std::vector<engine::AnalyticsField> Fields() const {
        return {{kTaps, static_cast<double>(taps)},
                {kScore, static_cast<double>(score)},
                {kBestNumber, static_cast<double>(bestNumber)},
                {kSeconds, seconds},
                {kResumed, resumed}};
    }
    bool operator==(const GameSummary&) const = default;
};

}  // namespace game
