/*
 * Tries the haptic devices in turn; the first that can rumble goes to an SdlHaptics, which closes
 * it, and rejected ones are closed here.
 */
#include "engine/backends/sdl/SdlHaptics.h"

namespace engine {

std::shared_ptr<SdlHaptics> SdlHaptics::Open() {
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0)
            return std::make_shared<SdlHaptics>(device);
        SDL_HapticClose(device);
    }
    return nullptr;
}

}  // namespace engine
