#pragma once
// The kinds of screens, by which screens are opened, found and closed. Settings assets name
// them by their enumerator names ("Gameplay", "GameoverLose", ...).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

enum class GUIScreenType : int {
    Gameplay = 0,
    GameoverWin = 1,
    GameoverLose = 2,
    CoinsCollection = 3,
    Reshuffle = 4,
    Tutorial = 5,
    Menu = 6,
    Example = 9999,
};

inline constexpr std::array<std::pair<GUIScreenType, std::string_view>, 8> kGUIScreenTypeNames{{
    {GUIScreenType::Gameplay, "Gameplay"},
    {GUIScreenType::GameoverWin, "GameoverWin"},
    {GUIScreenType::GameoverLose, "GameoverLose"},
    {GUIScreenType::CoinsCollection, "CoinsCollection"},
    {GUIScreenType::Reshuffle, "Reshuffle"},
    {GUIScreenType::Tutorial, "Tutorial"},
    {GUIScreenType::Menu, "Menu"},
    {GUIScreenType::Example, "Example"},
}};

// The enumerator's name; a value without one prints as its number.
inline std::string ToString(GUIScreenType type) {
    for (const auto& [value, name] : kGUIScreenTypeNames) {
        if (value == type) return std::string(name);
    }
    return std::to_string(static_cast<int>(type));
}

// The kind with this enumerator name, or none.
inline std::optional<GUIScreenType> ParseGUIScreenType(std::string_view name) {
    for (const auto& [value, typeName] : kGUIScreenTypeNames) {
        if (typeName == name) return value;
    }
    return std::nullopt;
}

}  // namespace game
