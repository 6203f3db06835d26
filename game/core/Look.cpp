/*
 * Converts looks to and from their names and steps through them; LookNamed searches with NameOf,
 * so each spelling stands in one place.
 */
#include "game/core/Look.h"

#include <algorithm>

namespace game {

std::string_view NameOf(Look look) {
    switch (look) {
        case Look::Dark: return "dark";
        case Look::Light: return "light";
        case Look::HighContrast: return "highContrast";
    }
    return "dark";
}

std::optional<Look> LookNamed(std::string_view name) {
    const auto found = std::find_if(kLooks.begin(), kLooks.end(), [name](Look look) { return NameOf(look) == name; });
    if (found == kLooks.end()) return std::nullopt;
    return *found;
}

Look NextLook(Look look) {
    const auto at = std::find(kLooks.begin(), kLooks.end(), look);
    // After HighContrast, at + 1 is the end, so Dark comes back.
    return at + 1 == kLooks.end() ? kLooks.front() : *(at + 1);
}

}  // namespace game
