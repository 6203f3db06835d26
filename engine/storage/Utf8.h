#pragma once
// UTF-8 well-formedness (RFC 3629): no overlong forms, no surrogates, nothing above U+10FFFF.
#include <string_view>

namespace engine {

class Utf8 {
public:
    Utf8() = delete;

    static bool IsValid(std::string_view bytes);
};

}  // namespace engine
