#pragma once
// A failure of SDL or its libraries, with SDL's own explanation appended.
#include <stdexcept>
#include <string>

namespace engine {

struct SdlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws SdlError "<what>: <SDL_GetError()>".
[[noreturn]] void ThrowSdlError(const std::string& what);

}  // namespace engine
