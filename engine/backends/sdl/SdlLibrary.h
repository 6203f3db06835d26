#pragma once
// Holds SDL subsystems and SDL_ttf initialised for as long as it lives. Both count their users,
// so platforms may come and go (one test after another) without tearing each other down. SDL
// never installs signal handlers of its own.
#include <SDL.h>

namespace engine {

class SdlLibrary {
public:
    explicit SdlLibrary(Uint32 subsystems);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

private:
    Uint32 subsystems_;
};

}  // namespace engine
