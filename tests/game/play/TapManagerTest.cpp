/*
 * Checks what a tap costs, what a refused tap shows and when an empty budget ends the level. The
 * tests start from a saved board with a chosen number of taps and move time on by hand, because
 * shakes and reward stars run on after the tap itself. A merging tap is paid for at once and
 * rewarded only when its star lands. Saving and losing both have to count that star while it
 * flies, so those tests stop in the time between.
 */
#include "game/play/TapManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Transform.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/flow/GameManager.h"
#include "game/play/PlayerInput.h"
#include "game/play/ScoreManager.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/Tile.h"
#include "tests/support/Boards.h"
#include "tests/support/EventLog.h"
#include "tests/support/GameFixture.h"

using namespace testing_support;
using game::GameState;
using game::TapManager;

namespace {

// Runs until input is back after a merging tap: the reward star is still on its way.
void RunUntilInputReturns(GameFixture& game) {
    game.Session().platform().RunUntil([] { return game::PlayerInput::instance()->inputEnabled(); }, 10);
}

using BodyPlaces = std::map<const game::Tile*, engine::Vector3>;

// Reads the body under the tile, not the tile's own transform, since the shake moves the body. The
// map holds only tiles active at the call, so at() on a later map throws if a tile has left the
// board.
BodyPlaces PlacesOfBodies() {
    BodyPlaces places;
    for (const game::Tile* tile : game::ObjectPooler::instance()->GetActiveTiles())
        places[tile] = tile->Render->transform().localPosition();
    return places;
}

std::vector<const game::Tile*> ShakingTiles() {
    std::vector<const game::Tile*> shaking;
    for (const game::Tile* tile : game::ObjectPooler::instance()->GetActiveTiles())
        if (tile->Shaking()) shaking.push_back(tile);
    return shaking;
}

// Exact comparison is intended: a tolerance would hide a small offset left behind by a shake.
bool SamePlace(engine::Vector3 a, engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The staircase's highest number, 4, sits at cell 1 1: a tap there is refused.
constexpr int kHighestColumn = 1, kHighestRow = 1;

}  // namespace

TEST(TapManagerTest, ARefusedTapShakesOnlyItsTileAndChangesNothingElse) {
    GameFixture game({.saved = SavedLevel{Staircase(), 5}});
    const chainup::Board board = game.CurrentBoard();
    const int score = game::ScoreManager::Score();
    const BodyPlaces rest = PlacesOfBodies();
    // Made after the fixture, so events published while the level is set up stay out of the log.
    EventLog log;
    game.Tap(kHighestColumn, kHighestRow);

    const auto shaking = ShakingTiles();
    ASSERT_EQ(shaking.size(), 1u);
    EXPECT_EQ(shaking[0]->Number, 4);
    EXPECT_EQ(game.CurrentBoard(), board);
    EXPECT_EQ(TapManager::instance()->TapsLeft(), 5);
    EXPECT_EQ(game::ScoreManager::Score(), score);
    EXPECT_TRUE(log.Only("OnTapUpdate").empty());
    EXPECT_TRUE(log.Only("OnGridUpdate").empty());

    // A fifth of the way in, the swing must be past half its amplitude. Changing the shape or
    // speed of the swing can fail this check even if the shake still works.
    game.Session().platform().RunFor(game::Tile::kShakeDuration / 5);
    const engine::Vector3 mid = shaking[0]->Render->transform().localPosition();
    EXPECT_GT(std::abs(mid.x - rest.at(shaking[0]).x), game::Tile::kShakeAmplitude / 2) << "the body swings sideways";
    EXPECT_EQ(mid.y, rest.at(shaking[0]).y) << "and only sideways";
    EXPECT_LT(shaking[0]->Render->tint.r, 0.9f) << "its colour flashes dim";

    // With the fifth already run this makes 1.2 durations, past the end of the shake.
    game.Session().platform().RunFor(game::Tile::kShakeDuration);
    EXPECT_TRUE(ShakingTiles().empty());
    EXPECT_EQ(shaking[0]->Render->tint.r, 1.0f) << "and comes back whole";
    const BodyPlaces after = PlacesOfBodies();
    for (const auto& [tile, place] : rest) EXPECT_TRUE(SamePlace(after.at(tile), place)) << "tile " << tile->Number;
}

TEST(TapManagerTest, RapidRefusedTapsLeaveTheTileExactlyWhereItWas) {
    GameFixture game({.saved = SavedLevel{Staircase(), 5}});
    // Taken before the first tap. If a restarted shake took the body's place in mid-swing as its
    // rest, the offsets would add up over the six taps and the tile would end away from here.
    const BodyPlaces rest = PlacesOfBodies();
    // Taps landing at different points of the swing, each restarting the shake.
    for (const double gap : {0.01, 0.03, 0.07, 0.02, 0.11, 0.05}) {
        game.Tap(kHighestColumn, kHighestRow);
        game.Session().platform().RunFor(gap);
    }
    // The last gap is 0.05, so the shake restarted by the sixth tap is still running, and on one
    // tile only.
    ASSERT_EQ(ShakingTiles().size(), 1u);
    game.Session().platform().RunFor(2 * game::Tile::kShakeDuration);
    EXPECT_TRUE(ShakingTiles().empty());
    const BodyPlaces after = PlacesOfBodies();
    for (const auto& [tile, place] : rest) EXPECT_TRUE(SamePlace(after.at(tile), place)) << "tile " << tile->Number;
    EXPECT_EQ(TapManager::instance()->TapsLeft(), 5);
}

TEST(TapManagerTest, NoShakeWhenTheSettingIsOffOrTheTapIsLegal) {
    struct Case {
        const char* what;
        bool shakeSetting;
        int column, row;
        int tapsAfter;
    };
    for (const Case c :
         {Case{"refused, setting off", false, kHighestColumn, kHighestRow, 5}, Case{"legal tap", true, 4, 6, 4}}) {
        SCOPED_TRACE(c.what);
        GameFixture game({.saved = SavedLevel{CornerMerge(), 5}});
        // A copy of the current configuration, so that only the shake setting differs from what
        // the game normally uses.
        auto pinned = std::make_shared<game::GameplayConfiguration>(*game::GameplayConfiguration::instance());
        pinned->ShakeRefusedTaps = c.shakeSetting;
        game::GameplayConfiguration::SetInstance(pinned);
        game.Tap(c.column, c.row);
        EXPECT_TRUE(ShakingTiles().empty());
        // For the legal tap, 5 - 1 = 4 proves that the tap arrived, so the empty shake list means
        // something.
        EXPECT_EQ(TapManager::instance()->TapsLeft(), c.tapsAfter);
        // The configuration is shared by the whole process, so the pinned one is taken out before
        // the next case. The checks above are EXPECTs, which don't return early, so a failed one
        // still gets here.
        game::GameplayConfiguration::SetInstance(nullptr);
    }
}

TEST(TapManagerTest, ASaveWhileAStarFliesCountsTheStar) {
    GameFixture game({.saved = SavedLevel{CornerMerge(), 3}});
    game.Tap(0, 0);
    RunUntilInputReturns(game);
    ASSERT_EQ(TapManager::instance()->TapsLeft(), 2) << "the star has not landed yet";
    // Pausing writes the progress that is read next: 2 taps in hand and 1 in flight are saved as
    // 3.
    game.Session().Pause();
    const game::PlayerProgress saved = game::PlayerProgressHelper::ReadPlayerProgress();
    ASSERT_TRUE(saved.isLevelSaved);
    EXPECT_EQ(saved.gameData->TapsLeft, 3);
}

TEST(TapManagerTest, TheLastTapWaitsForAStarInFlight) {
    // The budget runs 2, 1 after the merging tap, 0 after the second tap, and 1 again once the
    // star lands.
    GameFixture game({.saved = SavedLevel{CornerMerge(), 2}});
    game.Tap(0, 0);
    RunUntilInputReturns(game);
    ASSERT_EQ(TapManager::instance()->TapsLeft(), 1);
    game.Tap(4, 6);  // merges nothing and spends the last tap in hand
    EXPECT_EQ(TapManager::instance()->TapsLeft(), 0);
    EXPECT_EQ(game::GameManager::instance()->GameState(), GameState::Gameplay) << "a star is on its way";
    game.Settle();
    EXPECT_EQ(game::GameManager::instance()->GameState(), GameState::Gameplay);
    EXPECT_EQ(TapManager::instance()->TapsLeft(), 1);
}

TEST(TapManagerTest, ABudgetStillZeroWhenTheStarsLandLosesAsBefore) {
    GameFixture game({.saved = SavedLevel{CornerMerge(), 2}});
    EventLog log;
    // The reward is announced by hand with no star flying, so the same TapsChanged{0} can be sent
    // once with a reward pending and once without. Only the second may lose.
    TapManager::instance()->RewardLaunched(1);
    game::EventBus::Publish(game::event::TapsChanged{0});
    EXPECT_EQ(game::GameManager::instance()->GameState(), GameState::Gameplay);
    TapManager::instance()->RewardLanded(1);
    game::EventBus::Publish(game::event::TapsChanged{0});
    EXPECT_EQ(game::GameManager::instance()->GameState(), GameState::GameOverLose);
    // The new state comes first and the old one second. A single entry shows that the level was
    // lost once and not also by the first event.
    EXPECT_EQ(log.Only("PostGameStateChange"), (std::vector<std::string>{"PostGameStateChange GameOverLose Gameplay"}));
}
