/*
 * Checks pasting one image into another, pixel by pixel when it fits and by the exception when it
 * doesn't. A refused paste must leave the target's pixels as they were.
 */
#include "engine/render/RgbaImage.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(RgbaImageTest, PasteCopiesEveryByteToItsPlaceAndNothingElse) {
    RgbaImage patch(2, 3, Color{1, 0, 0, 1});
    patch.Set(1, 2, Color{0, 0, 1, 0.5f});
    RgbaImage canvas(5, 4, Color{0, 1, 0, 0});
    canvas.Paste(patch, 3, 1);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            // The 2 by 3 patch at (3, 1) ends exactly at the right and bottom edges of the 5 by 4
            // canvas, so the lower bounds are enough.
            const bool inside = x >= 3 && y >= 1;
            const Color expected = inside ? patch.At(x - 3, y - 1) : Color{0, 1, 0, 0};
            EXPECT_EQ(canvas.At(x, y), expected) << x << ", " << y;
        }
}

TEST(RgbaImageTest, PasteRefusesAnImageThatDoesNotFit) {
    const RgbaImage patch(2, 2, Color{1, 1, 1});
    // The last offset is the largest 32-bit int, where adding the patch's width to it would
    // overflow.
    const struct { int left, top; } outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {2147483647, 0}};
    for (const auto& at : outside) {
        RgbaImage canvas(4, 4, Color{0, 0, 0, 0});
        const auto before = canvas.pixels;
        EXPECT_THROW(canvas.Paste(patch, at.left, at.top), std::out_of_range) << at.left << ", " << at.top;
        EXPECT_EQ(canvas.pixels, before);
    }
}

}  // namespace
}  // namespace engine
