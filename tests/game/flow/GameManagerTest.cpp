/*
 * Plays whole sessions of the game through GameFixture and checks how GameManager starts, saves,
 * restores and ends levels. A test usually seeds a save through the fixture's options, taps cells
 * and then compares three views of the game: the live singletons, the board in the scene and the
 * record read back from disk. Settle lets a turn play out, while Kill followed by more checks
 * shows what the last written save brings back. The managers are reached through their shared
 * instances, so one fixture is alive at a time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/flow/GameManager.h"
#include "game/flow/ScoreManager.h"
#include "game/play/PlayerInput.h"
#include "game/play/TapManager.h"
#include "game/ui/hud/SaveFailedNotice.h"
#include "tests/support/Boards.h"
#include "tests/support/EventLog.h"
#include "tests/support/GameFixture.h"
#include "tests/support/GoldenGames.h"

using namespace testing_support;
using game::GameManager;
using game::GameState;
using Lines = std::vector<std::string>;

namespace {

// Builds seven rows of five cells, the 35 tiles that a full saved board holds.
Board Filled(int number) { return Board(7, std::vector<int>(5, number)); }

// Returns a separate copy read from disk, so a test can tell what was written from what
// GameManager holds in memory.
game::PlayerProgress ReadBack() { return game::PlayerProgressHelper::ReadPlayerProgress(); }

}  // namespace

TEST(GameManagerTest, StartingTilePositionCentresTheBoard) {
    struct Case {
        int width, height;
        engine::Vector3 expected;
    };
    // An odd size puts a cell on the centre line and an even one shifts by half a cell, left in x
    // and up in y: 6x7 gives (-0.5, 0) and 5x8 gives (0, 0.5).
    for (const Case& c :
         {Case{5, 7, {0, 0, 0}}, Case{6, 7, {-0.5f, 0, 0}}, Case{5, 8, {0, 0.5f, 0}}, Case{2, 2, {-0.5f, 0.5f, 0}}})
        EXPECT_EQ(GameManager::GetStartingTilePosition(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

TEST(GameManagerTest, FirstLaunchWritesANewRecordAndStaysInTheTutorial) {
    GameFixture game;
    EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "zubpp"));
    EXPECT_EQ(GameManager::instance()->GameState(), GameState::Tutorial);
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 4);
    // A few frames give a wrongly scheduled state change the chance to happen before the state is
    // checked again.
    game.Session().Frames(3);
    EXPECT_EQ(GameManager::instance()->GameState(), GameState::Tutorial) << "neither PreGameplay nor Gameplay follows";
}

TEST(GameManagerTest, AReturningPlayerGetsAFreshBoardThroughPreGameplay) {
    // The log must exist before the fixture, because the events checked here are published while
    // the fixture starts the game.
    EventLog log;
    GameFixture game({.tutorialDone = true});
    EXPECT_EQ(log.Only("OnTapUpdate"), (Lines{"OnTapUpdate 5"}));
    EXPECT_EQ(log.Only("PostGameStateChange"),
              (Lines{"PostGameStateChange PreGameplay Tutorial", "PostGameStateChange Gameplay PreGameplay"}));
    EXPECT_EQ(GameManager::instance()->GameState(), GameState::Gameplay);
    EXPECT_EQ(GameManager::instance()->PreviousGameState(), GameState::PreGameplay);
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 5);
    EXPECT_EQ(game.CurrentBoard().size(), 7u);
}

TEST(GameManagerTest, ASavedLevelComesBackWithItsTapsAndTiles) {
    GameFixture game({.saved = SavedLevel{Staircase(), 3, 120, 400}});
    EXPECT_EQ(game.CurrentBoard(), Staircase());
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 3);
    EXPECT_EQ(game::ScoreManager::Score(), 120);
    EXPECT_EQ(game::ScoreManager::BestScore(), 400);
}

TEST(GameManagerTest, SavingDropsTheLevelWithNoScoreUntilATapScores) {
    GameFixture game({.saved = SavedLevel{CornerMerge(), 3, 0, 400}});
    // The pause forces a save. With a score of 0 the record is written without a level, so a
    // restart would deal a new board.
    game.Session().Pause();
    const game::PlayerProgress saved = ReadBack();
    EXPECT_FALSE(saved.isLevelSaved) << "score 0";
    EXPECT_EQ(saved.gameData, nullptr);
    game.Session().Resume();
    game.Tap(0, 0);  // merges: the tap's own save holds the points
    // Read without settling first: the points are already in the record although the merge has yet
    // to play out on screen.
    const game::PlayerProgress scored = ReadBack();
    ASSERT_TRUE(scored.isLevelSaved);
    EXPECT_GT(scored.score, 0);
    EXPECT_EQ(scored.gameData->Tiles.size(), 35u);
}

TEST(GameManagerTest, PauseStoresTheQuitTimeAndTheBoard) {
    GameFixture game({.saved = SavedLevel{Staircase(), 2, 50, 400}});
    game.Session().Pause();
    const game::PlayerProgress saved = ReadBack();
    // Unlike the case with score 0, a score of 50 is enough for the level to be kept, even though
    // no tap was made.
    ASSERT_TRUE(saved.isLevelSaved);
    EXPECT_EQ(saved.gameData->TapsLeft, 2);
    EXPECT_EQ(saved.gameData->Tiles.size(), 35u);
    EXPECT_GT(saved.appQuitTime, 1063995150.0) << "minutes since year 1, after 2024";
}

TEST(GameManagerTest, TryAgainIgnoresTheSavedMarkAfterALoss) {
    GameFixture game({.saved = SavedLevel{Staircase(), 1, 50, 400}});
    game.Tap(0, 0);  // a 1 that rises beside a single 2: no merge, and the last tap is gone
    game.Settle();
    ASSERT_EQ(GameManager::instance()->GameState(), GameState::GameOverLose);
    EXPECT_FALSE(ReadBack().isLevelSaved) << "the losing tap's save writes the loss";
    // Even a mark still set is ignored after a loss.
    GameManager::instance()->Progress.isLevelSaved = true;
    // The mark and the board are both put back, so the record looks fully restorable and only the
    // loss itself can make StartLevel deal a new level.
    GameManager::instance()->Progress.gameData = GameManager::instance()->CurrentGameData;
    GameManager::instance()->StartLevel();
    game.Settle();
    // A fresh level has 5 taps; restoring the old one would have brought back its own budget and
    // the Staircase board.
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 5);
    EXPECT_NE(game.CurrentBoard(), Staircase());
}

TEST(GameManagerTest, SettingTheStateAnnouncesItTwiceEvenWhenUnchanged) {
    GameFixture game({.tutorialDone = true});
    // Created after the fixture, so the events of the start-up stay out of the lists compared
    // below.
    EventLog log;
    GameManager::instance()->OnLevelWin();
    // The new state comes first and the old one second. A win passes through GameOverWin and goes
    // on to Menu within the same call, so each announcement appears once per step.
    EXPECT_EQ(log.Only("PreGameStateChange"),
              (Lines{"PreGameStateChange GameOverWin Gameplay", "PreGameStateChange Menu GameOverWin"}));
    EXPECT_EQ(log.Only("PostGameStateChange"),
              (Lines{"PostGameStateChange GameOverWin Gameplay", "PostGameStateChange Menu GameOverWin"}));
    EXPECT_EQ(ReadBack().Level, 1) << "the win is written at once";
    // Emptied so that the whole log can be compared: going to the menu from the menu still
    // publishes the pair, with Menu as both new and old state.
    log.Clear();
    GameManager::instance()->GoToMenu();
    EXPECT_EQ(log.lines, (Lines{"PreGameStateChange Menu Menu", "PostGameStateChange Menu Menu"}));
}

TEST(GameManagerTest, ASecondGameManagerRemovesItself) {
    GameFixture game;
    engine::GameObject& extra = game.Session().scene().CreateGameObject("extra");
    extra.AddComponent<GameManager>();
    // The duplicate takes its whole game object with it, not just the component, and does so
    // without a frame having to pass.
    EXPECT_FALSE(extra.IsAlive());
    EXPECT_TRUE(GameManager::instance()->IsAlive());
}

TEST(GameManagerTest, ScoreChangesAreMirroredIntoTheRecord) {
    GameFixture game({.saved = SavedLevel{Filled(1), 5, 10, 20}});
    game::ScoreManager::AddPoints(30);
    // 10 + 30 = 40 also beats the saved best of 20, so both fields must follow.
    EXPECT_EQ(GameManager::instance()->Progress.score, 40);
    EXPECT_EQ(GameManager::instance()->Progress.bestScore, 40);
}

TEST(GameManagerTest, EachSettledTurnIsWrittenSoAKillKeepsIt) {
    GameFixture game({.saved = SavedLevel{CornerMerge(), 4, 100, 500}});
    game.Tap(0, 0);
    game.Settle();
    game.Tap(4, 6);  // merges nothing: settled at once
    const Board played = game.CurrentBoard();
    const int score = game::ScoreManager::Score();
    // The budget goes 4 - 1 for the merging tap, + 1 for the star it earns, - 1 for the second
    // tap, which leaves 3.
    ASSERT_EQ(game::TapManager::instance()->TapsLeft(), 3);
    // No pause comes first, so only the saves made by the turns themselves can bring the game
    // back.
    game.Kill();
    EXPECT_EQ(game.CurrentBoard(), played);
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 3);
    EXPECT_EQ(game::ScoreManager::Score(), score);
}

// The save taken with the tap holds the turn's outcome: a kill before the turn has settled
// brings back the board it settles on, with the tap spent and the points and star earned.
TEST(GameManagerTest, AKillMidTurnBringsBackTheTurnsOutcome) {
    // Both games start from the same options, because the outcome of the first is the reference
    // for the second.
    const GameFixtureOptions options{.saved = SavedLevel{CornerMerge(), 4, 100, 500}};
    Board settled;
    int settledScore = 0;
    {
        // The inner scope ends this game before the next one is built. The tiles that refill the
        // board must come out alike in both runs for the boards to match.
        GameFixture whole(options);
        whole.Tap(0, 0);
        whole.Settle();
        settled = whole.CurrentBoard();
        settledScore = game::ScoreManager::Score();
    }
    GameFixture game(options);
    game.Tap(0, 0);
    // Stops as soon as the score passes the saved 100: the merge has been counted, but the board
    // has not yet come to rest.
    ASSERT_TRUE(game.Session().platform().RunUntil([] { return game::ScoreManager::Score() > 100; }, 5));
    ASSERT_NE(game.CurrentBoard(), settled) << "still in the middle of the turn";
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused, then killed" : "killed");
        // A pause in mid-turn saves again, and that save must hold the settled outcome and not the
        // half-played board on screen.
        if (paused) game.Session().Pause();
        game.Kill();
        EXPECT_EQ(game.CurrentBoard(), settled);
        // 4 - 1 for the tap + 1 for the star gives 4, even though the star had not yet landed when
        // the game was killed.
        EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 4);
        EXPECT_EQ(game::ScoreManager::Score(), settledScore);
        EXPECT_GT(settledScore, 100);
    }
}

// A new game asked for in the middle of a turn waits until the turn has played out.
TEST(GameManagerTest, ANewGameMidTurnStartsOnceTheTurnIsOver) {
    GameFixture game({.saved = SavedLevel{CornerMerge(), 4, 100, 500}});
    game.Tap(0, 0);
    ASSERT_TRUE(game.Session().platform().RunUntil([] { return game::ScoreManager::Score() > 100; }, 5));
    game::GameManager::instance()->NewGame();
    // One frame is enough for a new game that does not wait to show itself; the turn must still be
    // running and its score still standing.
    game.Session().Frames(1);
    ASSERT_TRUE(game::PlayerInput::instance()->TurnInProgress());
    EXPECT_GT(game::ScoreManager::Score(), 100) << "the turn's board is still in play";

    game.Settle();
    EXPECT_EQ(game::ScoreManager::Score(), 0);
    EXPECT_EQ(game.Session().Dump()["state"], "Gameplay");
    // The old turn's star must not be credited after the reset, which would leave one tap more
    // than a fresh level has.
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), game::rules::Game::kFreshTaps)
        << "a star of the given-up turn landed on the new board";
}

// The tutorial's points and its end are written by its last tap: a kill during its closing
// animation comes back past the tutorial.
TEST(GameManagerTest, TheTutorialsEndIsWrittenByItsLastTap) {
    GameFixture game;
    // Three settled taps on the same cell finish the first tutorial board; the fourth tap, below,
    // is made on the second board.
    for (int tap = 0; tap < 3; ++tap) {
        game.Tap(1, 0);
        game.Settle();
    }
    ASSERT_EQ(GameManager::instance()->GameState(), GameState::Tutorial);
    EXPECT_FALSE(ReadBack().tutorialDone);
    game.Tap(1, 0);  // the second board's merge
    // Memory and disk differ on purpose here: the live record turns done only after the animation,
    // while the written one is already done.
    ASSERT_FALSE(GameManager::instance()->Progress.tutorialDone) << "its closing animation runs yet";
    const game::PlayerProgress written = ReadBack();
    EXPECT_TRUE(written.tutorialDone);
    EXPECT_EQ(written.score, 2160);
    game.Kill();
    EXPECT_EQ(GameManager::instance()->GameState(), GameState::Gameplay);
    // The tutorial's points carry over into the first real level.
    EXPECT_EQ(game::ScoreManager::Score(), 2160);
    EXPECT_EQ(game.CurrentBoard().size(), 7u);
}

TEST(GameManagerTest, AFailedSaveIsShownUntilTheNextGoodOne) {
    GameFixture game({.saved = SavedLevel{CornerMerge(), 4, 100, 500}});
    const auto save = game.dataDir() / "zubpp";
    // Looks for the notice among the texts in the session's dump, so it tests what is on display
    // and not a flag.
    const auto noticeShown = [&game] {
        const nlohmann::ordered_json dump = game.Session().Dump();
        for (const auto& text : dump["texts"])
            if (text == game::SaveFailedNotice::kText) return true;
        return false;
    };
    std::filesystem::remove(save);
    std::filesystem::create_directory(save);  // nothing can replace a folder, not even as root
    // The pause is the first save point after the file was replaced by a folder, so it is the
    // first save to fail.
    game.Session().Pause();
    EXPECT_TRUE(noticeShown());
    game.Session().Resume();
    game.Tap(4, 6);
    EXPECT_TRUE(noticeShown()) << "tried again at the next save point, still failing";
    // With the folder gone the path is free again, and the next tap's save succeeds and takes the
    // notice down.
    std::filesystem::remove(save);
    game.Tap(4, 5);
    EXPECT_FALSE(noticeShown());
    EXPECT_TRUE(ReadBack().isLevelSaved);
}

TEST(GameManagerTest, ASavedBudgetOfZeroOrLessStaysLostUntilTryAgain) {
    for (const int taps : {0, -3}) {
        SCOPED_TRACE(taps);
        GameFixture game({.saved = SavedLevel{Staircase(), taps, 120, 400}});
        // No tap is made: the level is lost through its budget alone, and a negative budget must
        // act like 0.
        game.Session().Frames(3);
        EXPECT_EQ(GameManager::instance()->GameState(), GameState::GameOverLose);
        EXPECT_EQ(game.Session().Dump()["screens"].back(), "GameoverLose");
        // Trying again must deal a full budget of 5 and not load the spent one again, which would
        // lose at once.
        GameManager::instance()->StartLevel();
        game.Settle();
        EXPECT_EQ(GameManager::instance()->GameState(), GameState::Gameplay);
        EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 5);
    }
}

TEST(GameManagerTest, ASavedLevelWithNoUsableTileIsNoSavedLevelAndHolesAreFilled) {
    for (const int number : {0, 4}) {  // no tile to place; tiles all alike, so all the highest
        GameFixture unplayable({.saved = SavedLevel{Filled(number), 3, 120, 400}});
        EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 5) << number << ": a fresh level";
        EXPECT_NE(unplayable.CurrentBoard(), Filled(number));
    }
    Board holed = Staircase();
    // A 0 marks a cell with no tile. Two holes in an otherwise usable board must not cost the
    // player the level.
    holed[0][0] = holed[3][2] = 0;
    GameFixture partial({.saved = SavedLevel{holed, 3, 120, 400}});
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 3);
    const Board restored = partial.CurrentBoard();
    EXPECT_GE(restored[0][0], 1);
    EXPECT_GE(restored[3][2], 1);
    // This row had no hole, so its tiles must come back untouched.
    EXPECT_EQ(restored[6], Staircase()[6]);
    EXPECT_TRUE(game::PlayerInput::instance()->inputEnabled());
    // The rules drew the same numbers for the holes, and play on from the same board.
    EXPECT_EQ(TurnOf(GameManager::instance()->Rules()).board, BoardText(restored));
    int played = 0;
    for (const auto& [column, row] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{0, 4}}) {
        // The numbers drawn for the holes can decide which cells may be tapped, so a tap that the
        // rules would refuse is skipped.
        if (GameManager::instance()->Rules().Check({column, row}) != game::rules::Refusal::None) continue;
        partial.Tap(column, row);
        partial.Settle();
        ++played;
        // Compared after each settled turn, since scene and rules each keep a board and a
        // difference would carry into later turns.
        EXPECT_EQ(TurnOf(GameManager::instance()->Rules()).board, BoardText(partial.CurrentBoard()));
    }
    // Guards against a run in which each tap was skipped and the loop compared nothing.
    EXPECT_GT(played, 0);
}

TEST(GameManagerTest, APauseBeforePlayStartsKeepsTheRestoredBoard) {
    // The option holds the game in PreGameplay, after the board is restored but before play
    // begins.
    GameFixture game({.saved = SavedLevel{Staircase(), 3, 120, 400}, .enterGameplay = false});
    ASSERT_EQ(GameManager::instance()->GameState(), GameState::PreGameplay);
    game.Session().Pause();
    const game::PlayerProgress saved = ReadBack();
    // A save taken this early must still write the restored level with all 35 tiles and not
    // replace it with an empty record.
    ASSERT_TRUE(saved.isLevelSaved);
    EXPECT_EQ(saved.gameData->Tiles.size(), 35u);
}
