#include "game/play/TapManager.h"

#include <gtest/gtest.h>

#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/flow/GameManager.h"
#include "game/play/PlayerInput.h"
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

}  // namespace

TEST(TapManagerTest, ASaveWhileAStarFliesCountsTheStar) {
    GameFixture game({.saved = SavedLevel{CornerMerge(), 3}});
    game.Tap(0, 0);
    RunUntilInputReturns(game);
    ASSERT_EQ(TapManager::instance()->TapsLeft(), 2) << "the star has not landed yet";
    EXPECT_EQ(TapManager::instance()->EarnedTaps(), 3);
    game.Session().Pause();
    const game::PlayerProgress saved = game::PlayerProgressHelper::ReadPlayerProgress();
    ASSERT_TRUE(saved.isLevelSaved);
    EXPECT_EQ(saved.gameData->TapsLeft, 3);
}

TEST(TapManagerTest, TheLastTapWaitsForAStarInFlight) {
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
    TapManager::instance()->RewardLaunched(1);
    game::EventBus::Publish(game::Message::OnTapUpdate, 0);
    EXPECT_EQ(game::GameManager::instance()->GameState(), GameState::Gameplay);
    TapManager::instance()->RewardLanded(1);
    game::EventBus::Publish(game::Message::OnTapUpdate, 0);
    EXPECT_EQ(game::GameManager::instance()->GameState(), GameState::GameOverLose);
    EXPECT_EQ(log.Only("PostGameStateChange"), (std::vector<std::string>{"PostGameStateChange GameOverLose Gameplay"}));
}
