#pragma once
// Where the desktop window opens, and where the player has it now, from what SDL knows of the
// displays (see WindowFit for the rules).
#include <optional>

#include "engine/backends/WindowFit.h"

struct SDL_Window;

namespace engine {

class SdlWindowPlace {
public:
    SdlWindowPlace() = delete;

    struct Opening {
        WindowRect rect;  // x and y may be SDL's "centred"
        bool fitted = false;
    };
    // A given size, centred; else the remembered placement while it lies on a display (a note is
    // logged when it does not); else the fitted size on the first display.
    static Opening Choose(std::optional<WindowSize> size, std::optional<WindowRect> remembered);
    // Fits a fitted window again once the desktop tells its real frame, when that is not the one
    // assumed.
    static void RefitToBorders(SDL_Window* window);
    // None while minimised, maximised or full screen: those are not the place to come back to.
    static std::optional<WindowRect> Current(SDL_Window* window);
};

}  // namespace engine
