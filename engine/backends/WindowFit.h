#pragma once
// Where the desktop window may open, decided without a display so that the rules can be tested:
// - the fitted size: the largest window of the game's 9:16 portrait shape whose frame (the
//   window plus the borders the desktop draws round it) fits a display's usable area, centred
//   there;
// - a remembered window is used only while it still lies on a display: a large enough part of it
//   on one display, and no larger than that display.
// Sizes and places are in window points, x and y of the top-left corner.
#include <span>

namespace engine {

struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const WindowRect&) const = default;
};

struct WindowSize {
    int width = 0, height = 0;
};

struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// A title bar and thin sides: the frame assumed before the window exists to be asked.
inline constexpr WindowBorders kAssumedBorders{40, 8, 8, 8};
// Never fitted smaller than 90 x 160, however small the display.
inline constexpr int kMinFittedHeight = 160;
// The part of a remembered window that must lie on one display, each way, to be reachable.
inline constexpr int kMinVisibleSide = 64;

WindowRect FitPortraitWindow(WindowRect usable, WindowBorders borders);
bool LiesOnADisplay(WindowRect window, std::span<const WindowRect> displays);

}  // namespace engine
