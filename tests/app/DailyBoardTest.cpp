// The daily board, played through the menu as the script runner plays it: the date alone decides
// its board and refills, its results keep beside the save, and the game it interrupts comes back
// as it was left.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/storage/PersistentData.h"
#include "engine/time/LocalClock.h"
#include "game/core/DailyResults.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/flow/GameManager.h"
#include "tests/support/GameFixture.h"

using testing_support::Board;
using testing_support::GameFixture;
using testing_support::kTestDay;
using testing_support::SavedLevel;

namespace {

// 5 x 7; a tap on the 1 in the middle makes three 2s, which merge and leave two cells to refill.
const SavedLevel kLevel{{{5, 6, 5, 6, 5},
                         {6, 5, 6, 5, 6},
                         {5, 6, 5, 6, 5},
                         {6, 2, 1, 2, 6},
                         {5, 6, 5, 6, 5},
                         {6, 5, 6, 5, 6},
                         {5, 6, 5, 6, 5}},
                        4,
                        100,
                        500};

game::GameManager& Manager() { return *game::GameManager::instance(); }

void OpenDailyPage(GameFixture& game) {
    game.Session().Press("Menu");
    game.Session().Press("Daily board");
}

void StartDaily(GameFixture& game) {
    OpenDailyPage(game);
    game.Session().Press("Play today's board");
    game.Settle();
    ASSERT_TRUE(game.Session().Dump()["daily"]);
}

void LeaveDaily(GameFixture& game) {
    OpenDailyPage(game);
    game.Session().Press("Back to my game");
    game.Settle();
    ASSERT_FALSE(game.Session().Dump()["daily"]);
}

// Taps the first cell the rules take, bottom row first, and settles: false when none is left.
bool TapFirstTaken(GameFixture& game) {
    const auto& board = Manager().Rules().board();
    for (int row = 0; row < board.Height(); ++row)
        for (int column = 0; column < board.Width(); ++column)
            if (Manager().Rules().Check({column, row}) == game::rules::Refusal::None) {
                game.Tap(column, row);
                game.Settle();
                return true;
            }
    return false;
}

// The boards the daily of `day` shows: the first, then after each of up to `turns` taps.
std::vector<Board> DailyBoards(std::uint64_t seed, long long day, int turns) {
    GameFixture game({.seed = seed, .saved = kLevel});
    engine::LocalClock::FixToday(day);
    StartDaily(game);
    std::vector<Board> boards{game.CurrentBoard()};
    for (int turn = 0; turn < turns && TapFirstTaken(game); ++turn) boards.push_back(game.CurrentBoard());
    return boards;
}

void CloseMenu(GameFixture& game) {
    game.Session().Press("Back");
    game.Session().Press("Resume");
    game.Settle();
}

// The daily page's text, the page opened from the board.
std::string DailyNote(GameFixture& game) {
    OpenDailyPage(game);
    const auto dump = game.Session().Dump();
    for (const auto& shown : dump["texts"])
        if (auto text = shown.get<std::string>(); text.starts_with("One board a day")) return text;
    return {};
}

TEST(DailyBoardTest, TheDateAloneDecidesTheBoardAndItsRefills) {
    // Played to its end.
    constexpr int kTurns = 1000;
    const std::vector<Board> first = DailyBoards(1, kTestDay, kTurns);
    ASSERT_GT(first.size(), 5u);
    // Another player, whose own generator runs otherwise, the same day.
    EXPECT_EQ(DailyBoards(99, kTestDay, kTurns), first);
    for (long long other : {kTestDay - 1, kTestDay + 1, kTestDay + 365})
        EXPECT_NE(DailyBoards(1, other, 0).front(), first.front()) << other;
}

TEST(DailyBoardTest, ThePlayedGameWaitsUntouchedAndResumesExactly) {
    const Board daily = DailyBoards(testing_support::kDefaultSeed, kTestDay, 0).front();
    Board untroubled;
    {
        GameFixture game({.saved = kLevel});
        game.Tap(2, 3);
        game.Settle();
        untroubled = game.CurrentBoard();
    }
    GameFixture game({.saved = kLevel});
    StartDaily(game);
    const std::string saved = GameFixture::SaveBytes();
    while (TapFirstTaken(game)) ASSERT_TRUE(GameFixture::SaveBytes() == saved);
    ASSERT_EQ(game.Session().Dump()["state"], "GameOverLose");
    // Played again from the lose screen: the same board, and still nothing written.
    game.Session().Press("Try again");
    game.Settle();
    EXPECT_EQ(game.CurrentBoard(), daily);
    // So is a new game asked for on it, after a turn: the held game is not what it gives up.
    TapFirstTaken(game);
    game.Session().Key(engine::KeyN, false);
    game.Session().Press("Start a new game");
    game.Settle();
    EXPECT_TRUE(game.Session().Dump()["daily"]);
    EXPECT_EQ(game.CurrentBoard(), daily);
    EXPECT_TRUE(GameFixture::SaveBytes() == saved);

    LeaveDaily(game);
    const auto dump = game.Session().Dump();
    EXPECT_EQ(dump["state"], "Gameplay");
    EXPECT_EQ(game.CurrentBoard(), kLevel.board);
    EXPECT_EQ(dump["taps"], kLevel.taps);
    EXPECT_EQ(dump["score"], kLevel.score);
    EXPECT_EQ(dump["best"], kLevel.bestScore);
    // Its rules' generator was held too: the same refills as if no daily had come between.
    game.Tap(2, 3);
    game.Settle();
    EXPECT_EQ(game.CurrentBoard(), untroubled);
    game.Kill();
    EXPECT_EQ(game.CurrentBoard(), untroubled);
}

TEST(DailyBoardTest, AQuitOrAKillDuringTheDailyKeepsTheSavedGame) {
    for (const bool kill : {false, true}) {
        GameFixture game({.saved = kLevel});
        StartDaily(game);
        const std::string saved = GameFixture::SaveBytes();
        TapFirstTaken(game);
        if (kill) game.Kill();
        else game.Restart();
        EXPECT_TRUE(GameFixture::SaveBytes() == saved) << kill;
        EXPECT_FALSE(game.Session().Dump()["daily"]) << kill;
        EXPECT_EQ(game.CurrentBoard(), kLevel.board) << kill;
        EXPECT_EQ(game.Session().Dump()["score"], kLevel.score) << kill;
    }
}

TEST(DailyBoardTest, TodaysResultAndTheBestDailySurviveARestart) {
    GameFixture game({.saved = kLevel});
    EXPECT_EQ(DailyNote(game), "One board a day, the same for every player.\n\nToday: not played yet");
    CloseMenu(game);
    StartDaily(game);
    // The daily's own best is shown beside its score, not the saved game's.
    EXPECT_EQ(game.Session().Dump()["best"], 0);
    int reached = 0;
    while (TapFirstTaken(game)) reached = std::max(reached, game.Session().Dump()["score"].get<int>());
    ASSERT_GT(reached, 0);

    game.Restart();
    const game::DailyResults& results = Manager().DailyResults();
    EXPECT_EQ(results.day, kTestDay);
    EXPECT_EQ(results.todayScore, reached);
    EXPECT_EQ(results.bestScore, reached);
    EXPECT_NE(DailyNote(game).find(results.Note(kTestDay)), std::string::npos);
    CloseMenu(game);
    engine::LocalClock::FixToday(kTestDay + 1);
    EXPECT_NE(DailyNote(game).find("Today: not played yet \u2014 best daily"), std::string::npos);
    // A new day's game starts the new day's result.
    CloseMenu(game);
    StartDaily(game);
    TapFirstTaken(game);
    EXPECT_EQ(Manager().DailyResults().day, kTestDay + 1);
    EXPECT_EQ(Manager().DailyResults().bestScore, reached);
}

TEST(DailyBoardTest, TheDailyWaitsForTheTutorialsEnd) {
    GameFixture game;
    ASSERT_EQ(game.Session().Dump()["state"], "Tutorial");
    EXPECT_EQ(DailyNote(game), "One board a day, the same for every player.\n\nPlay the tutorial to its end first.");
    const auto buttons = game.Session().Dump()["buttons"];
    EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "Play today's board"), buttons.end());
}

TEST(DailyBoardTest, TheResultsFileIsReadWithBoundsAndKeptAsideWhenItHoldsNone) {
    GameFixture game;
    const std::string path = game::DailyResults::FilePath();
    for (const char* content :
         {"not json", "[1]", R"({"bestScore": "9"})", R"({"bestScore": -1})", R"({"todayScore": 1000000001})",
          R"({"day": 18446744073709551615})", R"({"day": 2932897})", R"({"day": 1.5})"}) {
        std::ofstream(path) << content;
        EXPECT_EQ(game::DailyResults::Read(), game::DailyResults{}) << content;
        EXPECT_FALSE(std::filesystem::exists(path)) << content;
    }
    EXPECT_TRUE(std::filesystem::exists(path + ".corrupt.2"));
    std::ofstream(path) << std::string(5000, ' ') + "{}";
    EXPECT_EQ(game::DailyResults::Read(), game::DailyResults{});
    EXPECT_FALSE(std::filesystem::exists(path)) << "too large";

    std::ofstream(path) << R"({"day": 20000, "todayScore": 12, "bestScore": 1000000000, "later": true})";
    EXPECT_EQ(game::DailyResults::Read(), (game::DailyResults{20000, 12, 1'000'000'000}));
    EXPECT_EQ(game::DailyResults::Read().Note(20000), "Today: 12 \u2014 best daily 1,000,000,000");
}

TEST(DailyBoardTest, AResultRaisesTodaysBestAndTheBestDailyAlone) {
    struct Case {
        game::DailyResults before;
        long long day;
        int score;
        game::DailyResults after;
        bool raised;
    };
    const Case cases[] = {
        {{}, 10, 0, {10, 0, 0}, true},                // the first day played, even with nothing scored
        {{10, 50, 80}, 10, 40, {10, 50, 80}, false},  // a lower one the same day
        {{10, 50, 80}, 10, 60, {10, 60, 80}, true},
        {{10, 50, 80}, 10, 90, {10, 90, 90}, true},
        {{10, 50, 80}, 11, 20, {11, 20, 80}, true},  // a new day starts again
        {{10, 50, 80}, 9, 60, {10, 50, 80}, false},  // an earlier day's board leaves today alone
        {{10, 50, 80}, 9, 99, {10, 50, 99}, true},
    };
    for (const Case& c : cases) {
        game::DailyResults results = c.before;
        EXPECT_EQ(results.Record(c.day, c.score), c.raised) << c.day << " " << c.score;
        EXPECT_EQ(results, c.after) << c.day << " " << c.score;
    }
}

}  // namespace
