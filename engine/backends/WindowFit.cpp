/*
 * Places a 9 by 16 window centred in a display's usable area, and tells whether a given window
 * position still suits one of the displays.
 */
#include "engine/backends/WindowFit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

constexpr std::int64_t kAspectWidth = 9, kAspectHeight = 16;

// Wide arithmetic: a display's values are outside input and may sit near the int limits.
std::int64_t Overlap(std::int64_t start, std::int64_t length, std::int64_t otherStart, std::int64_t otherLength) {
    // Negative when the spans lie apart: 0 to 100 against 150 to 250 gives 100 - 150 = -50.
    return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart);
}

}  // namespace

WindowRect FitPortraitWindow(WindowRect usable, WindowBorders borders) {
    // Negative borders count as zero, so they cannot enlarge the room.
    const std::int64_t left = std::max(borders.left, 0), top = std::max(borders.top, 0);
    const std::int64_t roomWidth = std::int64_t{usable.width} - left - std::max(borders.right, 0);
    const std::int64_t roomHeight = std::int64_t{usable.height} - top - std::max(borders.bottom, 0);
    // Whole steps of 9 x 16, so the shape is exact.
    const std::int64_t steps =
        std::max(std::min(roomWidth / kAspectWidth, roomHeight / kAspectHeight), kMinFittedHeight / kAspectHeight);
    // A 1920 x 1080 area with a top border of 30 leaves 1050 in height: 65 steps, hence 585 x
    // 1040, unless the minimum asks for more.
    const std::int64_t width = steps * kAspectWidth, height = steps * kAspectHeight;
    const auto clampToInt = [](std::int64_t value) {
        return static_cast<int>(
            std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    // When the minimum height exceeds the room, the difference is negative and the window
    // overhangs both sides about equally.
    return {clampToInt(usable.x + left + (roomWidth - width) / 2),
            clampToInt(usable.y + top + (roomHeight - height) / 2), clampToInt(width), clampToInt(height)};
}

// One display must meet all four conditions by itself; parts visible on two are not added up, and
// an empty list gives false.
bool LiesOnADisplay(WindowRect window, std::span<const WindowRect> displays) {
    return std::any_of(displays.begin(), displays.end(), [&window](const WindowRect& display) {
        return Overlap(window.x, window.width, display.x, display.width) >= kMinVisibleSide &&
               Overlap(window.y, window.height, display.y, display.height) >= kMinVisibleSide &&
               window.width <= display.width && window.height <= display.height;
    });
}

}  // namespace engine
