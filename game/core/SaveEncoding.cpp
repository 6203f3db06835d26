/*
 * Turns UTF-8 text into Base64 and back; both directions answer bad input with an empty string,
 * which is also the result for empty input.
 */
#include "game/core/SaveEncoding.h"

#include "engine/storage/Base64.h"
#include "engine/storage/Utf8.h"

namespace game {

std::string SaveEncoding::Encode(std::string_view value) {
    if (!engine::Utf8::IsValid(value)) return {};
    return engine::Base64::Encode(value);
}

std::string SaveEncoding::Decode(std::string_view value) {
    std::optional<std::string> bytes = engine::Base64::Decode(value);
    if (!bytes || !engine::Utf8::IsValid(*bytes)) return {};
    return std::move(*bytes);
}

}  // namespace game
