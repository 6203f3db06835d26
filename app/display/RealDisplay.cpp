/*
 * Judges by the driver's name alone; a set SDL_VIDEODRIVER, whatever its value, makes an invisible
 * driver count as real.
 */
#include "app/display/RealDisplay.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace chainup {

bool OnARealDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool invisible = driver == "dummy" || driver == "offscreen";
    return !invisible || std::getenv("SDL_VIDEODRIVER") != nullptr;
}

}  // namespace chainup
