/*
 * Turns the game manager's record of best games into text and writes it to the page's labels when
 * the page is enabled. The two text builders are static and depend only on the record they are
 * given.
 */
#include "game/ui/screens/BestGamesPage.h"

#include "engine/ui/UIText.h"
#include "game/flow/GameManager.h"

namespace game {

namespace {

// Five characters at most, so the columns keep their width: 99999, then 100k to 9999k, then 10M.
std::string Short(int value) {
    if (value < 100'000) return std::to_string(value);
    // Integer division drops the rest rather than rounding: 123,999 gives "123k" and 10,500,000
    // gives "10M".
    if (value < 10'000'000) return std::to_string(value / 1000) + "k";
    return std::to_string(value / 1'000'000) + "M";
}

// Zero or less counts as not known.
std::string Known(int value) { return value > 0 ? Short(value) : "-"; }

}  // namespace

std::string BestGamesPage::StatisticsText(const BestGames& record) {
    return "Games played: " + std::to_string(record.gamesPlayed) +
           "\nAverage score: " + std::to_string(record.AverageScore()) +
           "\nLongest chain: " + std::to_string(record.LongestChainEver()) +
           "\nHighest number: " + std::to_string(record.HighestNumberEver());
}

std::array<std::string, BestGamesPage::kHeadings.size()> BestGamesPage::ColumnTexts(const BestGames& record) {
    std::array<std::string, kHeadings.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kHeadings[i];
    // Each game adds exactly one line to every column, with "-" for a gap, so the same row in all
    // four columns belongs to one game.
    for (const BestGame& game : record.games) {
        texts[0] += "\n" + Short(game.score);
        texts[1] += "\n" + Known(game.highestNumber);
        texts[2] += "\n" + Known(game.taps);
        texts[3] += "\n" + (game.date.empty() ? std::string("-") : game.date);
    }
    return texts;
}

void BestGamesPage::OnEnable() {
    const BestGames& record = GameManager::instance()->Best();
    if (statistics) statistics->text = StatisticsText(record);
    const auto texts = ColumnTexts(record);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i]) columns[i]->text = texts[i];
}

}  // namespace game
