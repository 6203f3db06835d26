/*
 * Apart from one check of board geometry, starts the game through GameFixture as a first launch,
 * as a returning player or from a saved level, then looks at the state, taps, tiles, score and
 * record that GameManager leaves behind. Input goes in as taps, pauses or direct calls to the
 * managers. Results come from the live singletons, from EventLog and from the record read back
 * from disk. An EventLog made before the fixture also catches start-up events, while one made
 * after it sees what the test itself causes.
 */
#include <gtest/gtest.h>

#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/play/ScoreManager.h"
#include "game/play/TapManager.h"
#include "tests/support/EventLog.h"
#include "tests/support/GameFixture.h"

using namespace testing_support;
using game::GameManager;
using game::GameState;
using Lines = std::vector<std::string>;

namespace {

Board Filled(int number) { return Board(7, std::vector<int>(5, number)); }

Board Staircase() {
    // Every neighbour differs: rows alternate 1 2 1 2 1 / 3 4 3 4 3 ...
    Board board(7, std::vector<int>(5));
    // Numbers side by side differ by 1 and numbers above each other by 2, so no neighbours are
    // equal: row 1, column 1 gets 1 + 1 + 2 = 4.
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column) board[row][column] = 1 + (column % 2) + 2 * (row % 2);
    return board;
}

// Goes through the file, so a test sees what was written and not the record GameManager holds in
// memory.
game::PlayerProgress ReadBack() { return game::PlayerProgressHelper::ReadPlayerProgress(); }

}  // namespace

TEST(GameManagerTest, StartingTilePositionCentresTheBoard) {
    struct Case {
        int width, height;
        engine::Vector3 expected;
    };
    // An odd size keeps 0 on its axis. An even one has no middle cell, so the start moves half a
    // unit: left for width 6, up for height 8.
    for (const Case& c : {Case{5, 7, {0, 0, 0}}, Case{6, 7, {-0.5f, 0, 0}}, Case{5, 8, {0, 0.5f, 0}},
                          Case{2, 2, {-0.5f, 0.5f, 0}}})
        EXPECT_EQ(GameManager::GetStartingTilePosition(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

TEST(GameManagerTest, FirstLaunchWritesANewRecordAndStaysInTheTutorial) {
    GameFixture game;
    EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "zubpp"));
    EXPECT_EQ(GameManager::instance()->GameState(), GameState::Tutorial);
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 4);
    // A few frames give a late change of state the chance to show.
    game.session().Frames(3);
    EXPECT_EQ(GameManager::instance()->GameState(), GameState::Tutorial) << "neither PreGameplay nor Gameplay follows";
}

TEST(GameManagerTest, AReturningPlayerGetsAFreshBoardThroughPreGameplay) {
    // Must exist before the fixture, since the events checked below are raised while the game
    // starts.
    EventLog log;
    GameFixture game({.tutorialDone = true});
    EXPECT_EQ(log.Only("OnTapUpdate"), (Lines{"OnTapUpdate 5"}));
    EXPECT_EQ(log.Only("PostGameStateChange"), (Lines{"PostGameStateChange PreGameplay Tutorial",
                                                      "PostGameStateChange Gameplay PreGameplay"}));
    EXPECT_EQ(GameManager::instance()->GameState(), GameState::Gameplay);
    EXPECT_EQ(GameManager::instance()->PreviousGameState(), GameState::PreGameplay);
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 5);
    EXPECT_EQ(game.CurrentBoard().size(), 7u);
}

TEST(GameManagerTest, ASavedLevelComesBackWithItsTapsAndTiles) {
    // The values are the board, the taps left, the score and the best score.
    GameFixture game({.saved = SavedLevel{Staircase(), 3, 120, 400}});
    EXPECT_EQ(game.CurrentBoard(), Staircase());
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 3);
    EXPECT_EQ(game::ScoreManager::Score(), 120);
    EXPECT_EQ(game::ScoreManager::BestScore(), 400);
}

TEST(GameManagerTest, SavingDropsTheLevelWithNoScoreOrAnEmptyCell) {
    GameFixture game({.saved = SavedLevel{Staircase(), 3, 0, 400}});
    game.session().Pause();
    game::PlayerProgress saved = ReadBack();
    EXPECT_FALSE(saved.isLevelSaved) << "score 0";
    EXPECT_EQ(saved.gameData, nullptr);

    game::ScoreManager::AddPoints(1);
    game.session().Pause();
    EXPECT_TRUE(ReadBack().isLevelSaved);

    // The score is above 0 by now, so only the missing tile can make the next save drop the level.
    game::GridManager::instance()->Nodes.front()->Tile = nullptr;
    game.session().Pause();
    EXPECT_FALSE(ReadBack().isLevelSaved) << "an empty cell";
}

TEST(GameManagerTest, PauseStoresTheQuitTimeAndTheBoard) {
    GameFixture game({.saved = SavedLevel{Staircase(), 2, 50, 400}});
    game.session().Pause();
    const game::PlayerProgress saved = ReadBack();
    ASSERT_TRUE(saved.isLevelSaved);
    EXPECT_EQ(saved.gameData->TapsLeft, 2);
    EXPECT_EQ(saved.gameData->Tiles.size(), 35u);
    // The bound is 738885 days of 1440 minutes plus 750 minutes.
    EXPECT_GT(saved.appQuitTime, 1063995150.0) << "minutes since year 1, after 2024";
}

TEST(GameManagerTest, TryAgainIgnoresTheSavedMarkAfterALoss) {
    GameFixture game({.saved = SavedLevel{Staircase(), 1, 50, 400}});
    game.Tap(0, 0);  // a 1 that rises beside a single 2: no merge, and the last tap is gone
    game.Settle();
    ASSERT_EQ(GameManager::instance()->GameState(), GameState::GameOverLose);
    ASSERT_TRUE(GameManager::instance()->Progress.isLevelSaved) << "the mark stays until the next save";
    // The record still says a level is saved, yet a restart after a loss must bring 5 taps and
    // another board, not the saved tap and tiles.
    GameManager::instance()->StartLevel();
    game.Settle();
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 5);
    EXPECT_NE(game.CurrentBoard(), Staircase());
}

TEST(GameManagerTest, SettingTheStateAnnouncesItTwiceEvenWhenUnchanged) {
    GameFixture game({.tutorialDone = true});
    EventLog log;
    GameManager::instance()->OnLevelWin();
    // Each line gives the new state first and the old one second. A win passes through GameOverWin
    // and goes on to Menu within the same call.
    EXPECT_EQ(log.Only("PreGameStateChange"), (Lines{"PreGameStateChange GameOverWin Gameplay", "PreGameStateChange Menu GameOverWin"}));
    EXPECT_EQ(log.Only("PostGameStateChange"), (Lines{"PostGameStateChange GameOverWin Gameplay", "PostGameStateChange Menu GameOverWin"}));
    EXPECT_EQ(ReadBack().Level, 1) << "the win is written at once";
    log.Clear();
    GameManager::instance()->GoToMenu();
    // Compares the whole log, so nothing else may be announced here.
    EXPECT_EQ(log.lines, (Lines{"PreGameStateChange Menu Menu", "PostGameStateChange Menu Menu"}));
}

TEST(GameManagerTest, ASecondGameManagerRemovesItself) {
    GameFixture game;
    engine::GameObject& extra = game.session().scene().CreateGameObject("extra");
    extra.AddComponent<GameManager>();
    // The newcomer takes its whole GameObject with it, and the first manager stays the instance.
    EXPECT_FALSE(extra.IsAlive());
    EXPECT_TRUE(GameManager::instance()->IsAlive());
}

TEST(GameManagerTest, ScoreChangesAreMirroredIntoTheRecord) {
    GameFixture game({.saved = SavedLevel{Filled(1), 5, 10, 20}});
    game::ScoreManager::AddPoints(3);
    // AddPoints(3) raises the score by 30, not by 3: 10 + 30 = 40, which also passes the old best
    // of 20.
    EXPECT_EQ(GameManager::instance()->Progress.score, 40);
    EXPECT_EQ(GameManager::instance()->Progress.bestScore, 40);
}
