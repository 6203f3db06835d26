#include "engine/backends/sdl/SdlLibrary.h"

#include <SDL_ttf.h>

#include "engine/backends/sdl/SdlError.h"

namespace engine {

SdlLibrary::SdlLibrary(Uint32 subsystems) : subsystems_(subsystems) {
    // Quit signals are ours (QuitSignals): SDL's handlers would only post an event that a
    // loop without an event queue, such as the offscreen one, never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(subsystems) != 0) ThrowSdlError("cannot start SDL");
    if (TTF_Init() != 0) {
        SDL_QuitSubSystem(subsystems);
        ThrowSdlError("cannot start SDL_ttf");
    }
}

SdlLibrary::~SdlLibrary() {
    TTF_Quit();
    SDL_QuitSubSystem(subsystems_);
}

}  // namespace engine
