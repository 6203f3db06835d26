// The game played end to end on the real scene, headless, through the real input path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/flow/GameManager.h"
#include "game/flow/ScoreManager.h"
#include "game/play/TapManager.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/Tile.h"
#include "tests/support/Boards.h"
#include "tests/support/EventLog.h"
#include "tests/support/GameFixture.h"

using namespace testing_support;
using Lines = std::vector<std::string>;

namespace {

// Boards are written top row first while taps count rows from the bottom, so the row is flipped:
// on seven rows, row 0 reads board[6].
int At(const Board& board, int column, int row) { return board[board.size() - 1 - row][column]; }

game::GameState State() { return game::GameManager::instance()->GameState(); }
int Taps() { return game::TapManager::instance()->TapsLeft(); }

}  // namespace

TEST(GameSceneTest, FirstLaunchPlaysBothTutorialStagesThenAGame) {
    GameFixture game;
    EXPECT_EQ(State(), game::GameState::Tutorial);
    EXPECT_EQ(game.CurrentBoard(), (Board{{2, 2}, {2, 1}}));
    EXPECT_EQ(Taps(), 4);

    game.Tap(0, 1);  // a 2: refused during the tutorial
    game.Settle();
    EXPECT_EQ(Taps(), 4);

    // The 1 in the bottom right rises to 2, joins the three 2s and becomes a 3; 6s then drop into
    // the three emptied cells.
    game.Tap(1, 0);
    game.Settle();
    EXPECT_EQ(game.CurrentBoard(), (Board{{6, 6}, {6, 3}}));
    EXPECT_EQ(Taps(), 4) << "the tap was spent and its star gave it back";

    // The 3 rises to 4, then 5, then 6. Only at 6 does it match its neighbours, and that merge
    // ends the second stage.
    for (int i = 0; i < 3; ++i) {
        game.Tap(1, 0);
        game.Settle();
    }
    EXPECT_EQ(State(), game::GameState::Gameplay);
    EXPECT_TRUE(game::GameManager::instance()->Progress.tutorialDone);
    const Board board = game.CurrentBoard();
    ASSERT_EQ(board.size(), 7u);
    ASSERT_EQ(board.front().size(), 5u);
    for (const auto& row : board)
        for (int number : row) EXPECT_TRUE(number >= 1 && number <= 3) << number;
    EXPECT_EQ(Taps(), 5);
}

TEST(GameSceneTest, ATapThatMergesNothingOnlySpendsATap) {
    EventLog log;
    // The log is created before the scene, so it also hears the start-up events; Clear drops them
    // and leaves just those of the tap.
    GameFixture game({.saved = SavedLevel{Checkerboard({{2, 3, 1}}), 3}});
    log.Clear();
    const Board before = game.CurrentBoard();
    game.Tap(2, 3);
    game.Settle();
    EXPECT_EQ(log.lines, (Lines{"OnClick hit", "OnTapUpdate 2", "OnGridUpdate 2", "OnTapUpdate 2"}));
    Board expected = before;
    // Row 3 is the middle of seven, so its index is 3 whether rows are counted from the top or the
    // bottom.
    expected[3][2] = 2;
    EXPECT_EQ(game.CurrentBoard(), expected);
    EXPECT_EQ(Taps(), 2);
}

TEST(GameSceneTest, AChainOfTwoMergesPublishesItsEventsInOrder) {
    // Tapping the 1 makes three 2s; the risen 3 then joins the two 3s above it.
    EventLog log;
    GameFixture game({.saved = SavedLevel{TwoStepChain(), 5, 100, 500}});
    log.Clear();
    game.Tap(1, 0);
    game.Settle();
    // The min keeps the end iterator inside a log shorter than nine lines, so a missing event
    // shows as a failed comparison instead of an invalid read. Later lines are left out because
    // they depend on what the refill brings.
    const Lines head(log.lines.begin(), log.lines.begin() + std::min<std::size_t>(log.lines.size(), 9));
    // Positions are world coordinates with the 5 by 7 board centred on the origin: column 1, row 0
    // is (1 - 2, 0 - 3) = (-1, -3). Both merges happen in the tapped cell, and each adds 60 to the
    // score.
    EXPECT_EQ(head, (Lines{"OnClick hit", "OnTapUpdate 4", "OnGridUpdate 4", "DisableInput", "OnCombo 3 (-1, -3)",
                           "OnScoreChanged 160 500", "OnCombo 3 (-1, -3)", "OnScoreChanged 220 500",
                           "OnMergeComplete 2 (-1, -3)"}));
    EXPECT_EQ(At(game.CurrentBoard(), 1, 0), 4);
    // 5 taps less the one spent, plus one for each of the two merges, makes 6.
    EXPECT_EQ(Taps(), 6);
    // Input is switched off once for the whole turn, not once per merge.
    EXPECT_EQ(log.Only("DisableInput").size(), 1u);
    EXPECT_EQ(log.lines.back(), "EnableInput");
}

TEST(GameSceneTest, TilesThatFallIntoAGroupMergeAfterTheFall) {
    // The tapped row of 2s empties two cells; the 4s above fall beside the 4 on the bottom row.
    EventLog log;
    GameFixture game(
        {.saved = SavedLevel{Checkerboard({{0, 0, 1}, {1, 0, 2}, {2, 0, 2}, {3, 0, 4}, {1, 1, 4}, {2, 1, 4}})}});
    log.Clear();
    // The 1 becomes a 2 and merges with the 2s in columns 1 and 2, leaving a 3 in column 0. The 4s
    // drop into those two columns and meet the 4 in column 3, so the second combo is reported at
    // column 1, which is x = -1.
    game.Tap(0, 0);
    game.Settle();
    const Lines combos = log.Only("OnCombo");
    // Further falls and refills may add combos, so only the first two are compared; the assertion
    // keeps begin() + 2 within the list.
    ASSERT_GE(combos.size(), 2u);
    EXPECT_EQ(Lines(combos.begin(), combos.begin() + 2), (Lines{"OnCombo 3 (-2, -3)", "OnCombo 3 (-1, -3)"}))
        << "the tap's merge, then the merge of the tiles that fell";
    EXPECT_EQ(log.Only("OnMergeComplete"), (Lines{"OnMergeComplete 1 (-2, -3)"})) << "falls give no taps back";
}

TEST(GameSceneTest, ARefillRemovesTilesTooSmallForTheRangeWithItsBanner) {
    // A 7 in play puts the refill range at 2..5: after the next refill every 1 goes.
    EventLog log;
    GameFixture game(
        {.saved = SavedLevel{Checkerboard({{0, 0, 1}, {1, 0, 2}, {2, 0, 2}, {4, 6, 7}, {4, 3, 1}, {0, 5, 1}})}});
    log.Clear();
    game.Tap(0, 0);
    game.Settle();
    const Lines banners = log.Only("OnNewBiggestNumber"), completions = log.Only("OnMergeComplete");
    ASSERT_FALSE(banners.empty());
    // The 1 in the banner event is the largest number below the range 2..5.
    EXPECT_EQ(banners.front(), "OnNewBiggestNumber 1 false");
    ASSERT_GE(completions.size(), 2u);
    // The tap's merge completes first with its one returned tap. The removal of the small tiles
    // then completes with 0 taps and no cell of its own, reported at (0, 0).
    EXPECT_EQ(Lines(completions.begin(), completions.begin() + 2),
              (Lines{"OnMergeComplete 1 (-2, -3)", "OnMergeComplete 0 (0, 0)"}));
    for (const auto& row : game.CurrentBoard())
        for (int number : row) EXPECT_GE(number, 2);
    EXPECT_EQ(log.lines.back(), "EnableInput");
}

TEST(GameSceneTest, TheLastTapMergingNothingLosesTheGame) {
    EventLog log;
    GameFixture game({.saved = SavedLevel{Staircase(), 1, 300, 500}});
    log.Clear();
    game.Tap(0, 0);  // a 1 that rises beside a single 2
    game.Settle();
    EXPECT_EQ(State(), game::GameState::GameOverLose);
    // The merge engine's repeat of the 0 ends the game inside its own delivery.
    const Lines expected{"OnClick hit",
                         "OnTapUpdate 0",
                         "OnGridUpdate 0",
                         "OnTapUpdate 0",
                         "PreGameStateChange GameOverLose Gameplay",
                         "PostGameStateChange GameOverLose Gameplay",
                         "OnScoreChanged 0 500"};
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(game::ScoreManager::BestScore(), 500);

    game.Tap(1, 0);  // input is off on the lose screen
    game.Settle();
    // Not even the click event is published once the game is lost.
    EXPECT_EQ(log.lines.size(), expected.size());
}

TEST(GameSceneTest, TryingAgainAfterALossStartsAFreshLevel) {
    GameFixture game({.saved = SavedLevel{Staircase(), 1, 300, 500}});
    game.Tap(0, 0);
    game.Settle();
    game::GameManager::instance()->StartLevel();
    game.Settle();
    EXPECT_EQ(State(), game::GameState::Gameplay);
    EXPECT_EQ(Taps(), 5);
    EXPECT_NE(game.CurrentBoard(), Staircase());
}

TEST(GameSceneTest, PauseMidGameAndRestartRestoresBoardTapsAndScore) {
    GameFixture game({.saved = SavedLevel{Checkerboard({{0, 0, 2}, {1, 0, 1}, {2, 0, 2}}), 5, 100, 500}});
    // The tapped 1 becomes a 2 between two 2s and merges, so board, taps and score have moved on
    // from the level the fixture loaded. Restoring that old level again would therefore not pass.
    game.Tap(1, 0);
    game.Settle();
    game.Session().Pause();
    const Board board = game.CurrentBoard();
    const int taps = Taps(), score = game::ScoreManager::Score();
    // Guards the comparison after the restart: a score still at 100 could come from the original
    // save.
    ASSERT_GT(score, 100);

    game.Restart();
    EXPECT_EQ(State(), game::GameState::Gameplay);
    EXPECT_EQ(game.CurrentBoard(), board);
    EXPECT_EQ(Taps(), taps);
    EXPECT_EQ(game::ScoreManager::Score(), score);
}

TEST(GameSceneTest, ManyRandomTapsKeepTheBoardWhole) {
    GameFixture game({.seed = 11, .tutorialDone = true});
    // Seeded after the scene is built, so draws made during start-up cannot shift the sequence of
    // taps.
    engine::Random::Seed(12345);
    int lastScore = game::ScoreManager::Score();
    int taps = 0, games = 0;
    while (taps < 3000) {
        game.Tap(engine::Random::Range(0, 5), engine::Random::Range(0, 7));
        game.Settle();
        ++taps;
        const auto& nodes = game::GridManager::instance()->Nodes;
        auto active = game::ObjectPooler::instance()->GetActiveTiles();
        std::vector<game::Tile*> held;
        for (game::GridNode* node : nodes) {
            ASSERT_NE(node->Tile, nullptr) << "after tap " << taps;
            held.push_back(node->Tile);
            ASSERT_GE(node->Tile->Number, 1);
        }
        // The cells and the pool list the same tiles in different orders. Sorting both makes the
        // comparison one of contents, so it catches an active tile that no cell holds as well as a
        // cell holding a tile that is switched off.
        std::sort(held.begin(), held.end());
        std::sort(active.begin(), active.end());
        ASSERT_EQ(held, active) << "after tap " << taps;
        // After the sort a tile held by two cells would stand next to itself.
        ASSERT_EQ(std::adjacent_find(held.begin(), held.end()), held.end()) << "a tile in two cells";
        ASSERT_GE(Taps(), 0);
        const int score = game::ScoreManager::Score();
        // Within a game the score may never fall. A loss resets it to 0, so a new level is started
        // here and lastScore is read again below before the next comparison.
        if (State() == game::GameState::GameOverLose) {
            ASSERT_EQ(score, 0);
            ++games;
            game::GameManager::instance()->StartLevel();
            game.Settle();
        } else {
            ASSERT_GE(score, lastScore) << "after tap " << taps;
        }
        lastScore = game::ScoreManager::Score();
    }
    // Without this the loop could pass without ever having reached the branch for a lost game.
    EXPECT_GE(games, 3) << "several games were played to their end";
}
