#pragma once
// Wraps the save file's text in Base64. A plain encoding with no key: it keeps the file on one
// ASCII line; it does not protect it.
#include <string>
#include <string_view>

namespace game {

class SaveEncoding {
public:
    SaveEncoding() = delete;

    // Base64 of the UTF-8 text; empty for empty text or bytes that are not UTF-8.
    static std::string Encode(std::string_view value);
    // The UTF-8 text inside the Base64; empty when `value` is not Base64 or its bytes are not UTF-8.
    static std::string Decode(std::string_view value);
};

}  // namespace game
