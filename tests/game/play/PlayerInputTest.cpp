#include "game/play/PlayerInput.h"

#include <gtest/gtest.h>

#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/flow/GameManager.h"
#include "game/play/TapManager.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"

using namespace testing_support;
using game::GameState;

// A tap handled in the frame that enters Gameplay starts a merge; entering Gameplay must not
// switch input back on under it, or a second tap reaches a board in mid-merge.
TEST(PlayerInputTest, EnteringGameplayMidTurnLeavesInputOff) {
    GameFixture game({.saved = SavedLevel{CornerMerge(), 5}, .enterGameplay = false});
    ASSERT_EQ(game::GameManager::instance()->GameState(), GameState::PreGameplay);
    game.Tap(0, 0);
    ASSERT_EQ(game::GameManager::instance()->GameState(), GameState::Gameplay);
    EXPECT_FALSE(game::PlayerInput::instance()->inputEnabled());
    game.Tap(0, 0);
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 4) << "the second tap is refused";
    game.Settle();
    EXPECT_TRUE(game::PlayerInput::instance()->inputEnabled());
    EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 5) << "one tap spent, one merge step paid back";
}

TEST(PlayerInputTest, ALossInTheFrameThatEntersGameplayStands) {
    GameFixture game({.saved = SavedLevel{Staircase(), 1}, .enterGameplay = false});
    game.Tap(4, 6);  // merges nothing and spends the last tap
    EXPECT_EQ(game::GameManager::instance()->GameState(), GameState::GameOverLose);
    game.Settle();
    EXPECT_EQ(game::GameManager::instance()->GameState(), GameState::GameOverLose);
    EXPECT_FALSE(game::PlayerInput::instance()->inputEnabled());
}

TEST(PlayerInputTest, TheEndOfARefillDoesNotSwitchInputOnOverTheLoseScreen) {
    GameFixture game({.tutorialDone = true});
    game::PlayerInput& input = *game::PlayerInput::instance();
    game::GameManager::instance()->OnLevelLose();
    game::EventBus::Publish(game::event::EnableInput{});
    EXPECT_FALSE(input.inputEnabled());
    game::GameManager::instance()->StartLevel();
    game.Settle();
    EXPECT_TRUE(input.inputEnabled()) << "a new level switches it on";
}
