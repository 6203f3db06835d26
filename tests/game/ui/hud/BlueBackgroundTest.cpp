/*
 * Checks that BlueBackground switches its sprite on when the game first enters Gameplay, ignores
 * the states before that and never switches it off again.
 */
#include "game/ui/hud/BlueBackground.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;
using game::GameState;

class BlueBackgroundTest : public UiFixture {};

TEST_F(BlueBackgroundTest, TheBackgroundComesOnWithTheFirstGameplayAndStaysOn) {
    engine::GameObject& object = scene.CreateGameObject("Background");
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    // Starts switched off, so only the component can have turned it on.
    sprite.SetEnabled(false);
    object.AddComponent<game::BlueBackground>();
    auto enter = [](GameState state) {
        // The second state is Menu in each message, so the result rests on the state being
        // entered.
        game::EventBus::Publish(game::event::GameStateChanging{state, GameState::Menu});
    };

    enter(GameState::Tutorial);
    enter(GameState::PreGameplay);
    EXPECT_FALSE(sprite.enabled());
    enter(GameState::Gameplay);
    EXPECT_TRUE(sprite.enabled());
    enter(GameState::GameOverLose);
    enter(GameState::PreGameplay);
    EXPECT_TRUE(sprite.enabled());
}

}  // namespace
