/*
 * Decides the rectangle a window opens with, corrects it once the frame's size is known, and reads
 * it back for keeping. Choose needs no window and returns an Opening whose flags tell Settle what
 * to correct; Settle is meant to be called again while it returns false. Current gives the frame's
 * corner with the window's inner size, the form Choose takes as the remembered place.
 */
#include "engine/backends/sdl/SdlWindowPlace.h"

#include <SDL.h>

#include <vector>

#include "engine/storage/Log.h"

namespace engine {

namespace {

constexpr WindowSize kNoDisplaySize{540, 960};

WindowRect Centred(WindowSize size) {
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height};
}

WindowRect FromSdl(const SDL_Rect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

std::vector<WindowRect> DisplayBounds() {
    std::vector<WindowRect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0) displays.push_back(FromSdl(bounds));
    }
    return displays;
}

std::optional<WindowRect> UsableArea(int display) {
    SDL_Rect area;
    // The usable bounds leave out space the desktop keeps, such as a taskbar. The whole display
    // stands in when they are refused or empty.
    if (SDL_GetDisplayUsableBounds(display, &area) == 0 && area.w > 0 && area.h > 0) return FromSdl(area);
    if (SDL_GetDisplayBounds(display, &area) == 0 && area.w > 0 && area.h > 0) return FromSdl(area);
    return std::nullopt;
}

// The frame the desktop draws round the window; none when the video driver cannot tell.
std::optional<WindowBorders> Borders(SDL_Window* window) {
    WindowBorders borders;
    if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0)
        return std::nullopt;
    return borders;
}

}  // namespace

SdlWindowPlace::Opening SdlWindowPlace::Choose(std::optional<WindowSize> size, std::optional<WindowRect> remembered) {
    // Neither flag is set, so Settle leaves this window as it opened.
    if (size) return {Centred(*size)};
    if (remembered) {
        if (LiesOnADisplay(*remembered, DisplayBounds())) return {*remembered, false, true};
        Log::Info("The window's remembered place is on no display now: it opens at its fitted size");
    }
    const std::optional<WindowRect> usable = UsableArea(0);
    if (!usable) return {Centred(kNoDisplaySize)};
    // There is no window yet whose frame could be asked for, so assumed borders serve until Settle
    // fits it again with the real ones.
    return {FitPortraitWindow(*usable, kAssumedBorders), true};
}

bool SdlWindowPlace::Settle(SDL_Window* window, const Opening& opening) {
    const std::optional<WindowBorders> told = Borders(window);
    if (!told) return true;  // a driver that cannot tell never will
    const WindowBorders borders = *told;
    if (borders.top + borders.left + borders.bottom + borders.right == 0) return false;  // not told yet
    WindowRect wanted;  // the game area's place: SDL moves a window by it
    if (opening.fitted) {
        // The window may have opened on another display than the first, which Choose measured.
        const int display = SDL_GetWindowDisplayIndex(window);
        const std::optional<WindowRect> usable = UsableArea(display >= 0 ? display : 0);
        if (!usable) return true;
        wanted = FitPortraitWindow(*usable, borders);
    } else if (opening.remembered) {
        // A frame kept at 100, 50 with borders of 8 on the left and 31 on top puts the game area
        // at 108, 81. Current subtracts the same borders, so the place does not creep from launch
        // to launch.
        wanted = {opening.rect.x + borders.left, opening.rect.y + borders.top, opening.rect.width, opening.rect.height};
    } else {
        return true;
    }
    WindowRect now;
    SDL_GetWindowPosition(window, &now.x, &now.y);
    SDL_GetWindowSize(window, &now.width, &now.height);
    if (now == wanted) return true;
    SDL_SetWindowSize(window, wanted.width, wanted.height);
    SDL_SetWindowPosition(window, wanted.x, wanted.y);
    return true;
}

std::optional<WindowRect> SdlWindowPlace::Current(SDL_Window* window) {
    const Uint32 state = SDL_GetWindowFlags(window);
    if ((state & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) return std::nullopt;
    WindowRect rect;
    SDL_GetWindowPosition(window, &rect.x, &rect.y);
    SDL_GetWindowSize(window, &rect.width, &rect.height);
    // When the borders cannot be told, the game area's own position is returned unchanged.
    if (const std::optional<WindowBorders> borders = Borders(window)) {
        rect.x -= borders->left;
        rect.y -= borders->top;
    }
    return rect;
}

}  // namespace engine
