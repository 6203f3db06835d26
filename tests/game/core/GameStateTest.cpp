/*
 * Checks the printed name of each game state in its table, and that a value without a name prints
 * as its number.
 */
#include "game/core/GameState.h"

#include <gtest/gtest.h>

#include <utility>

using game::GameState;

namespace {

TEST(GameStateTest, ToStringNamesEveryStateAndShowsAnUnknownValueAsItsNumber) {
    const std::pair<GameState, const char*> names[] = {
        {GameState::Tutorial, "Tutorial"},
        {GameState::SplashScreen, "SplashScreen"},
        {GameState::Settings, "Settings"},
        {GameState::PreGameplay, "PreGameplay"},
        {GameState::Gameplay, "Gameplay"},
        {GameState::Pause, "Pause"},
        {GameState::Menu, "Menu"},
        {GameState::GameOverWin, "GameOverWin"},
        {GameState::GameOverLose, "GameOverLose"},
        {static_cast<GameState>(42), "42"},
    };
    // No using line names ToString; the compiler finds it through the namespace of its argument.
    for (const auto& [state, name] : names) EXPECT_EQ(ToString(state), name);
}

}  // namespace
