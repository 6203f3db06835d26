#pragma once
// Where the desktop window opens, and where the player has it now, from what SDL knows of the
// displays (see WindowFit for the rules). A window manager puts a new window's frame where the
// window is asked to open, while SDL reports the place of the game area inside it: so the place
// kept is the frame's, and a launch opens there, exactly where the window was closed.
#include <optional>

#include "engine/backends/WindowFit.h"

struct SDL_Window;

namespace engine {

class SdlWindowPlace {
public:
    SdlWindowPlace() = delete;

    // Small enough for any display the fitted size serves well, large enough that every label
    // reads and none overlaps the board.
    static constexpr WindowSize kMinimumSize{270, 480};

    struct Opening {
        WindowRect rect;  // x and y may be SDL's "centred"
        bool fitted = false;
        bool remembered = false;  // rect's x and y are the frame's top-left
    };
    // A given size, centred; else the remembered placement while it lies on a display (a note is
    // logged when it does not); else the fitted size on the first display.
    static Opening Choose(std::optional<WindowSize> size, std::optional<WindowRect> remembered);
    // Once the desktop tells the window's frame (a window manager does so a little after the
    // window shows): fits a fitted window again with its real frame, and puts a remembered one's
    // frame back where it was. False while the frame is not known yet.
    static bool Settle(SDL_Window* window, const Opening& opening);
    // The frame's top-left and the window's size; none while minimised, maximised or full
    // screen: those are not the place to come back to.
    static std::optional<WindowRect> Current(SDL_Window* window);
};

}  // namespace engine
