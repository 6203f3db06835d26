/*
 * Checks the distance-field painter against a slow reference that visits every pixel of the image.
 * Both paint the same shape on equal canvases, and the resulting bytes must match exactly, with
 * and without bounds given to the painter. The outline test builds its reference from two passes
 * of the same slow fill, and a last test checks the helper that computes bounds from points.
 */
#include "engine/render/SdfPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

namespace engine {
namespace {

// Paint and canvas are both translucent, so a pixel that is blended twice or skipped comes out
// with other bytes.
constexpr Color kPaint{0.9f, 0.4f, 0.1f, 0.8f};

RgbaImage Canvas() { return RgbaImage(48, 40, Color{0.2f, 0.5f, 0.7f, 0.3f}); }

// The painter at its plainest: every pixel, its coverage from the distance at its centre.
void FillEveryPixel(RgbaImage& image, const std::function<float(Vector2)>& shape, Color color, float feather) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float d = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // Coverage falls from 1 to 0 across a band as wide as the feather, centred on the
            // edge. With feather 2, a distance of -1 gives 1, 0 gives 0.5 and 1 gives 0.
            image.Blend(x, y, color, std::clamp(0.5f - d / feather, 0.0f, 1.0f));
        }
}

std::array<std::uint8_t, 4> Bytes(Color c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }
std::array<std::uint8_t, 4> Bytes(const RgbaImage& image, int x, int y) { return Bytes(image.At(x, y)); }

struct ShapeCase {
    const char* name;
    std::function<float(Vector2)> shape;
    // Encloses the shape itself, without the feather. The soft edge reaches half a feather further
    // out, and the painter has to allow for that.
    Rect bounds;
    float feather;
};

const std::array<Vector2, 4> kQuad{{{30, 4}, {46, 12}, {40, 30}, {26, 18}}};

class SdfPainterBoundsTest : public ::testing::TestWithParam<ShapeCase> {};

// Same bytes as visiting every pixel, also for shapes reaching past the image's edges.
TEST_P(SdfPainterBoundsTest, PaintsTheSamePixelsAsVisitingEveryOne) {
    const ShapeCase& c = GetParam();
    RgbaImage expected = Canvas(), bounded = Canvas(), unbounded = Canvas();
    FillEveryPixel(expected, c.shape, kPaint, c.feather);
    SdfPainter(bounded).Fill(c.shape, kPaint, c.feather, c.bounds);
    SdfPainter(unbounded).Fill(c.shape, kPaint, c.feather);
    EXPECT_EQ(bounded.pixels, expected.pixels);
    EXPECT_EQ(unbounded.pixels, expected.pixels);
    // Without this, a shape that misses the canvas would pass by comparing untouched images.
    EXPECT_NE(expected.pixels, Canvas().pixels) << "the case paints nothing";
}

// The cases put shapes inside the canvas, across its edges and almost wholly outside. The last
// circle reaches only x = 1, but its feather of 8 carries paint on to x = 5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SdfPainterBoundsTest,
    ::testing::Values(ShapeCase{"Circle",
                                [](Vector2 p) {
                                    return SdfPainter::CircleDistance(p, {20, 20}, 9.3f);
                                },
                                {10.7f, 10.7f, 18.6f, 18.6f},
                                1},
                      ShapeCase{"SoftCircle",
                                [](Vector2 p) {
                                    // With radius 6 and feather 9 the paint reaches 4.5 beyond the
                                    // bounds on each side, so clipping to them would cut it off.
                                    return SdfPainter::CircleDistance(p, {20, 20}, 6);
                                },
                                {14, 14, 12, 12},
                                9},
                      ShapeCase{"CirclePastTheTopLeft",
                                [](Vector2 p) {
                                    return SdfPainter::CircleDistance(p, {2, -1}, 8);
                                },
                                {-6, -9, 16, 16},
                                2.5f},
                      ShapeCase{"BoxPastTheBottomRight",
                                [](Vector2 p) {
                                    // Centre (44, 36) with half sizes 10 and 7 spans x from 34 to
                                    // 54 and y from 29 to 43, past the 48 by 40 canvas.
                                    return SdfPainter::BoxDistance(p, {44, 36}, {10, 7}, 3);
                                },
                                {34, 29, 20, 14},
                                1},
                      ShapeCase{"Capsule",
                                [](Vector2 p) {
                                    return SdfPainter::CapsuleDistance(p, {8, 30}, {30, 8}, 4.5f);
                                },
                                SdfPainter::Around(std::array<Vector2, 2>{{{8, 30}, {30, 8}}}, 4.5f), 2.5f},
                      ShapeCase{"RoundedPolygon", [](Vector2 p) { return SdfPainter::PolygonDistance(p, kQuad) - 3; },
                                SdfPainter::Around(kQuad, 3), 1},
                      ShapeCase{"MostlyPastTheLeft",
                                [](Vector2 p) { return SdfPainter::CircleDistance(p, {-14, 20}, 15); },
                                {-29, 5, 30, 30},
                                8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdfPainterTest, OutlinedPaintsTheOutlineThenTheShapeShrunkByItsWidth) {
    const auto shape = [](Vector2 p) { return SdfPainter::CircleDistance(p, {24, 20}, 14); };
    const Color fill{1, 1, 1}, outline{0.1f, 0.1f, 0.2f};
    RgbaImage expected = Canvas(), painted = Canvas();
    FillEveryPixel(expected, shape, outline, 2);
    // Adding 3 to the distance moves the edge inwards by 3. The fill goes on second because it has
    // to cover the outline's inside.
    FillEveryPixel(
        expected, [&](Vector2 p) { return shape(p) + 3; }, fill, 2);
    SdfPainter(painted).FillOutlined(shape, fill, outline, 3, 2, Rect{10, 6, 28, 28});
    EXPECT_EQ(painted.pixels, expected.pixels);
    EXPECT_EQ(Bytes(painted, 24, 20), Bytes(fill));
    // The pixel's centre lies about 12.5 from the circle's centre: 1.5 inside the outer edge at 14
    // and 1.5 outside the inner one at 11. Both exceed the half feather of 1, so the outline
    // covers it fully and the fill not at all.
    EXPECT_EQ(Bytes(painted, 24, 7), Bytes(outline));
}

TEST(SdfPainterTest, AroundHoldsEveryPointGrownByTheOutset) {
    const std::array<Vector2, 3> points{{{5, -2}, {-1, 7}, {3, 3}}};
    EXPECT_EQ(SdfPainter::Around(points), (Rect{-1, -2, 6, 9}));
    // The points span x from -1 to 5 and y from -2 to 7. An outset of 2 moves the corner back by 2
    // and adds 4 to each size.
    EXPECT_EQ(SdfPainter::Around(points, 2), (Rect{-3, -4, 10, 13}));
    EXPECT_EQ(SdfPainter::Around(std::span<const Vector2>{}), Rect{});
}

}  // namespace
}  // namespace engine
