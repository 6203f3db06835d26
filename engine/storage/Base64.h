#pragma once
// Base64 of RFC 4648: standard alphabet, "=" padding, one line without breaks.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
public:
    Base64() = delete;

    static std::string Encode(std::string_view bytes);
    // Empty for text that is not Base64: a length that is not a multiple of 4, a character
    // outside the alphabet (whitespace included) or padding anywhere but at the end.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
