#pragma once
// The menu's "Best games" page: the statistics, one a line, then the ten best games as a
// table of four columns (score, highest number, taps, date), readable in a 270 x 480 window. A
// number past 99999 is cut to thousands ("123k") or millions ("12M"). What is not known of a
// game (the best score carried over from before the list was kept) shows as "-". Filled each time the page
// opens, from the record the game flow keeps; nothing while it stays open.
#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/BestGames.h"

namespace engine {
class UIText;
}

namespace game {

class BestGamesPage : public engine::Component {
public:
    static constexpr std::array<const char*, 4> kHeadings{"Score", "Highest", "Taps", "Date"};

    // Template settings.
    engine::UIText* statistics = nullptr;
    std::array<engine::UIText*, kHeadings.size()> columns{};

    static std::string StatisticsText(const BestGames& record);
    // Each column's lines: its heading, then one line per game.
    static std::array<std::string, kHeadings.size()> ColumnTexts(const BestGames& record);

protected:
    void OnEnable() override;
};

}  // namespace game
