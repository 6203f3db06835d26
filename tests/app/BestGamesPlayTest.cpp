// The best games as a player makes them, read back as the script runner's dump shows them:
// which games count, when, and what a restart, a kill or a damaged file leaves of them.
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/time/LocalClock.h"
#include "game/core/BestGames.h"
#include "tests/support/GameFixture.h"

using testing_support::GameFixture;
using testing_support::kNoGroupLevel;
using testing_support::SavedLevel;

namespace {

// Late on Christmas Day, where the device is.
void SetClock() {
    std::tm local{};
    // The year counts from 1900 and the month from 0, so 126 and 11 stand for December 2026.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 25;
    local.tm_hour = 23;
    local.tm_min = 59;
    engine::LocalClock::Set(local);
}

// Takes a fresh dump at each call, so a kept result still shows the moment it was taken.
nlohmann::ordered_json Best(GameFixture& game) { return game.Session().Dump()["bestGames"]; }

bool Shows(GameFixture& game, const std::string& text) {
    const auto texts = game.Session().Dump()["texts"];
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// What a save's best score becomes in the list: a score with no number, taps or day known. The key
// order matters here, since ordered_json compares objects as sequences.
const auto kCarriedBest = nlohmann::ordered_json::parse(R"({"score":500,"highestNumber":0,"taps":0,"date":""})");
const auto kLostGame = nlohmann::ordered_json::parse(R"({"score":100,"highestNumber":6,"taps":1,"date":"2026-12-25"})");

TEST(BestGamesPlayTest, ALostGameIsListedWithItsDayAndStaysThroughARestart) {
    SavedLevel lastTap = kNoGroupLevel;
    // One tap left, so the tap below spends the last one and loses the game.
    lastTap.taps = 1;
    GameFixture game({.saved = lastTap});
    SetClock();
    EXPECT_EQ(Best(game)["games"], nlohmann::ordered_json::array({kCarriedBest}));
    game.Tap(2, 3);
    game.Settle();
    ASSERT_EQ(game.Session().Dump()["state"], "GameOverLose");
    auto best = Best(game);
    // The carried 500 stays ahead of the newer 100.
    EXPECT_EQ(best["games"], nlohmann::ordered_json::array({kCarriedBest, kLostGame}));
    EXPECT_EQ(best["gamesPlayed"], 1);
    // The carried score is no played game: the total is 100, not 600, and the count above is 1.
    EXPECT_EQ(best["totalScore"], 100);
    EXPECT_EQ(best["highestNumber"], 6);
    // The next game starts; the lost one is not counted again.
    game.Session().Press("Try again");
    game.Settle();
    EXPECT_EQ(game.Session().Dump()["state"], "Gameplay");
    EXPECT_EQ(Best(game)["gamesPlayed"], 1);

    game.Restart();
    // All of it but the running game's tally, which is the fresh board's.
    auto restarted = Best(game);
    restarted.erase("current");
    // Dropped on both sides, since the tally before the restart came from an earlier moment than
    // the one after it.
    best.erase("current");
    EXPECT_EQ(restarted, best);
    game.Session().Press("Menu");
    game.Session().Press("Best games");
    // Each column is one text, its heading first and then a line for each game; a number that is
    // not known shows as a dash.
    EXPECT_TRUE(Shows(game, "Score\n500\n100"));
    EXPECT_TRUE(Shows(game, "Highest\n-\n6"));
    EXPECT_TRUE(Shows(game, "Date\n-\n2026-12-25"));
    // The average is 100 / 1: the carried 500 would have made it 300 over two games.
    EXPECT_TRUE(Shows(game, "Games played: 1\nAverage score: 100\nLongest chain: 0\nHighest number: 6"));
}

TEST(BestGamesPlayTest, AGameGivenUpAfterATapCountsAndItsTallyOutlivesAKill) {
    GameFixture game({.saved = kNoGroupLevel});
    SetClock();
    game.Tap(2, 3);
    game.Settle();
    game.Kill();
    // The tap was made before the kill, so the tally has to be on disk by the time the board has
    // settled.
    EXPECT_EQ(Best(game)["current"]["taps"], 1);
    // The first pass gives up the board tapped above, which counts; the second gives up the fresh
    // board that replaced it, which has no tap and does not.
    for (int newGame = 0; newGame < 2; ++newGame) {
        game.Session().Press("Menu");
        game.Session().Press("New game");
        game.Session().Press("Start a new game");
        game.Settle();
    }
    const auto best = Best(game);
    EXPECT_EQ(best["gamesPlayed"], 1) << "the second new game gave up a board without a tap";
    // Index 0 holds the carried best of 500.
    EXPECT_EQ(best["games"][1], kLostGame);
    EXPECT_EQ(best["current"]["taps"], 0);
}

TEST(BestGamesPlayTest, TheTutorialsTapsBelongToNoGame) {
    GameFixture game;
    // Four taps on this cell play the tutorial through to the ordinary game, which the assertion
    // below confirms.
    for (int turn = 0; turn < 4; ++turn) {
        game.Tap(1, 0);
        game.Settle();
    }
    ASSERT_EQ(game.Session().Dump()["state"], "Gameplay");
    const auto best = Best(game);
    EXPECT_EQ(best["gamesPlayed"], 0);
    EXPECT_EQ(best["games"], nlohmann::ordered_json::array());
    EXPECT_EQ(best["current"]["taps"], 0);
}

TEST(BestGamesPlayTest, ADamagedFileIsKeptAsideAndCostsTheSaveNothing) {
    GameFixture game({.saved = kNoGroupLevel});
    const std::string path = game::BestGames::FilePath();
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // the kill. A score of -1 makes the file unusable.
    std::ofstream(path) << R"({"games":[{"score":-1}]})";
    game.Kill();
    EXPECT_EQ(game.CurrentBoard(), kNoGroupLevel.board);
    EXPECT_EQ(game.Session().Dump()["score"], kNoGroupLevel.score);
    // With the file refused, the list starts again from the best score in the save.
    EXPECT_EQ(Best(game)["games"], nlohmann::ordered_json::array({kCarriedBest}));
    EXPECT_TRUE(std::filesystem::exists(path + ".corrupt"));
}

}  // namespace
