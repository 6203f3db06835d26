#pragma once
// The game's looks: the board and the screens around it in one of three sets of colours. Dark is
// the designed one; the others recolour it.
#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class Look { Dark, Light, HighContrast };

inline constexpr std::array kLooks{Look::Dark, Look::Light, Look::HighContrast};

// The name settings.json keeps: "dark", "light" or "highContrast".
std::string_view NameOf(Look look);
std::optional<Look> LookNamed(std::string_view name);
// The one after it, back to the first after the last: a menu button steps through them.
Look NextLook(Look look);

}  // namespace game
