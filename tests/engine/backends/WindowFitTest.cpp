/*
 * Checks the arithmetic that sizes and places a portrait window, and the test of whether a
 * remembered window can still be used. Sizes are whole steps of 9 x 16 points, which keeps the
 * shape exact, and the window's frame must fit the usable area too. Both calculations take plain
 * rectangles, so no real display is needed.
 */
#include "engine/backends/WindowFit.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace engine {
namespace {

// The top border is 30 points and the others 4, so a frame takes 34 points of height and 8 of
// width.
constexpr WindowBorders kFrame{30, 4, 4, 4};

TEST(WindowFitTest, TheLargestPortraitWindowWhoseFrameFitsTheUsableAreaCentredThere) {
    struct Case {
        const char* display;
        WindowRect usable;
        WindowRect expected;
    };
    // Expected places are those of the content inside the frame. With the width deciding, 600 - 8
    // = 592 holds 65 steps of 9, giving 585 x 1040; x is 4 + 7 / 2 = 7 and y is 30 + 846 / 2 =
    // 453.
    const Case cases[] = {
        // 1366 x 768 with a 32-point panel: 702 points of height are left inside the frame, 43 steps of 16.
        {"768 high", {0, 0, 1366, 736}, {489, 37, 387, 688}},
        {"1080p", {0, 0, 1920, 1040}, {681, 37, 558, 992}},
        {"4K", {0, 0, 3840, 2112}, {1339, 37, 1161, 2064}},
        {"portrait, height bound", {0, 0, 1080, 1872}, {27, 37, 1026, 1824}},
        // A narrow display: the width decides.
        {"portrait, width bound", {0, 0, 600, 1920}, {7, 453, 585, 1040}},
        // A second display to the right, below a panel: the place is on that display.
        {"second display", {1920, 40, 1920, 1040}, {2601, 77, 558, 992}},
        // Smaller than the smallest window: 90 x 160, centred even if it overhangs.
        {"tiny", {0, 0, 120, 100}, {15, -17, 90, 160}},
        {"no area", {0, 0, 0, 0}, {-45, -67, 90, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        const WindowRect fitted = FitPortraitWindow(c.usable, kFrame);
        EXPECT_EQ(fitted, c.expected);
        // Multiplying crosswise compares the shape in integers without rounding: 387 x 16 and 688
        // x 9 are both 6192.
        EXPECT_EQ(fitted.width * 16, fitted.height * 9) << "the game's own shape";
        // The smallest window may overhang its display, so only larger ones must lie inside it.
        if (fitted.height > 160) {
            EXPECT_GE(fitted.y - kFrame.top, c.usable.y) << "the title bar stays on the display";
            EXPECT_LE(fitted.y + fitted.height + kFrame.bottom, c.usable.y + c.usable.height);
            EXPECT_LE(fitted.x + fitted.width + kFrame.right, c.usable.x + c.usable.width);
        }
    }
}

TEST(WindowFitTest, ExtremeDisplayValuesNeitherOverflowNorGiveANegativeSize) {
    constexpr int kTop = std::numeric_limits<int>::max(), kBottom = std::numeric_limits<int>::min();
    // Adding borders or halves to such values would overflow an int, which is undefined behaviour;
    // just the minimum size is checked here, not the place.
    for (const WindowRect usable : {WindowRect{kTop, kTop, kTop, kTop}, WindowRect{kBottom, kBottom, -5, kBottom}}) {
        const WindowRect fitted = FitPortraitWindow(usable, {kTop, kTop, -1, kTop});
        EXPECT_GE(fitted.width, 90);
        EXPECT_GE(fitted.height, 160);
    }
}

TEST(WindowFitTest, ARememberedWindowIsUsedOnlyWhileItLiesOnADisplay) {
    const std::vector<WindowRect> displays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        WindowRect window;
        bool lies;
    };
    // The edge rows fix how much must show: at x = -476, 64 of the 540 points remain on the
    // display and pass, while at -500 only 40 remain and fail. Size is compared with the display
    // the window lies on: 1067 points of height would fit the first display but not the second's
    // 1024.
    const Case cases[] = {
        {"on the first", {100, 50, 540, 960}, true},
        {"on the second", {2000, 10, 540, 960}, true},
        {"across both", {1700, 0, 540, 960}, true},
        {"mostly off the left edge, 64 points left", {-476, 0, 540, 960}, true},
        {"a sliver on the left edge", {-500, 0, 540, 960}, false},
        {"below every display", {100, 1040, 540, 960}, false},
        {"where a third display was", {3300, 0, 540, 960}, false},
        {"larger than the display it lies on", {1920, 0, 600, 1067}, false},
        {"far away", {60000, -60000, 540, 960}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(LiesOnADisplay(c.window, displays), c.lies) << c.what;
    EXPECT_FALSE(LiesOnADisplay({0, 0, 540, 960}, {})) << "no display at all";
}

}  // namespace
}  // namespace engine
