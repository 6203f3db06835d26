#pragma once
// The states of the game flow, stored as a 32-bit int. Play uses Tutorial, PreGameplay, Gameplay
// and GameOverLose; the others exist for screens and menus.
#include <cstdint>
#include <string>

namespace game {

enum class GameState : std::int32_t {
    Tutorial = 0,
    SplashScreen = 1,
    Settings = 2,
    PreGameplay = 3,
    Gameplay = 4,
    Pause = 5,
    Menu = 6,
    GameOverWin = 7,
    GameOverLose = 8,
};

// The state's name; a value outside the enumeration shows as its number.
inline std::string ToString(GameState state) {
    switch (state) {
        case GameState::Tutorial: return "Tutorial";
        case GameState::SplashScreen: return "SplashScreen";
        case GameState::Settings: return "Settings";
        case GameState::PreGameplay: return "PreGameplay";
        case GameState::Gameplay: return "Gameplay";
        case GameState::Pause: return "Pause";
        case GameState::Menu: return "Menu";
        case GameState::GameOverWin: return "GameOverWin";
        case GameState::GameOverLose: return "GameOverLose";
    }
    return std::to_string(static_cast<std::int32_t>(state));
}

}  // namespace game
