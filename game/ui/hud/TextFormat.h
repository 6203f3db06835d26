#pragma once
// Display texts are format strings with the placeholder "{0}", filled with an integer in decimal.
#include <string>
#include <string_view>

namespace game {

// Every "{0}" in `format` replaced by `value` (with a minus sign when negative).
inline std::string FormatNumber(std::string_view format, int value) {
    static constexpr std::string_view kPlaceholder = "{0}";
    const std::string number = std::to_string(value);
    std::string text;
    std::size_t from = 0;
    for (std::size_t at = format.find(kPlaceholder); at != std::string_view::npos;
         at = format.find(kPlaceholder, from)) {
        text.append(format.substr(from, at - from)).append(number);
        from = at + kPlaceholder.size();
    }
    return text.append(format.substr(from));
}

}  // namespace game
