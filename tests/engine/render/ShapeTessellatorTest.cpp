/*
 * Checks the triangles that shapes are turned into, by measuring them rather than comparing vertex
 * lists. The helpers sum the area of the fully opaque triangles and find the extent of all
 * vertices, so a test can tell the solid inside from the rim that fades to transparent. The
 * expected numbers follow from a rim that reaches half a pixel to either side of the true edge.
 */
#include "engine/render/ShapeTessellator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr Color kColor{0.2f, 0.4f, 0.6f, 1};

float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    // Half the cross product of two sides. The absolute value makes the winding irrelevant.
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// The area covered by triangles whose corners are all opaque: the shape less its soft rim.
float OpaqueArea(const DrawList& list) {
    float area = 0;
    const auto& v = list.vertices();
    const auto& i = list.indices();
    // A triangle with even one transparent corner belongs to the rim and is left out.
    for (std::size_t t = 0; t + 2 < i.size(); t += 3)
        if (v[i[t]].color.a > 0 && v[i[t + 1]].color.a > 0 && v[i[t + 2]].color.a > 0)
            area += TriangleArea(v[i[t]].position, v[i[t + 1]].position, v[i[t + 2]].position);
    return area;
}

Rect Bounds(const DrawList& list) {
    // The extremes start inverted so that the first vertex replaces them. A list without vertices
    // would give a negative size.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const DrawVertex& v : list.vertices()) {
        minX = std::min(minX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxX = std::max(maxX, v.position.x);
        maxY = std::max(maxY, v.position.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

TEST(ShapeTessellatorTest, ConvexPolygonHasAOnePixelSoftRimInEitherWinding) {
    const std::vector<Vector2> counterClockwise{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Vector2> clockwise{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};  // closing point repeated
    for (const auto& outline : {counterClockwise, clockwise}) {
        DrawList list;
        ShapeTessellator({0.5f, 0.5f}).ConvexPolygon(list, outline, kColor);
        // The 10 by 10 square loses half a pixel on each side, which leaves 9 by 9 opaque, while
        // the rim reaches out to -0.5 and 10.5.
        EXPECT_NEAR(OpaqueArea(list), 9 * 9, 1e-3f);
        const Rect bounds = Bounds(list);
        EXPECT_NEAR(bounds.x, -0.5f, 1e-4f);
        EXPECT_NEAR(bounds.xMax(), 10.5f, 1e-4f);
        for (const DrawVertex& v : list.vertices()) {
            const bool onRim = v.position.x < 0 || v.position.x > 10 || v.position.y < 0 || v.position.y > 10;
            EXPECT_EQ(v.color.a, onRim ? 0.0f : 1.0f);
        }
    }
}

TEST(ShapeTessellatorTest, RoundedRectStaysInsideItsRectangleWithSmootherCornersWhenLarger) {
    auto tessellate = [](float pixelsPerUnit) {
        DrawList list;
        // Scales both axes alike, so the unit square becomes 20 or 400 pixels wide.
        const Affine2D map{{0, 0}, {pixelsPerUnit, 0}, {0, pixelsPerUnit}};
        ShapeTessellator({0.5f, 0.5f}).RoundedRect(list, map, {-0.5f, -0.5f, 1, 1}, 0.2f, kColor);
        return list;
    };
    const DrawList small = tessellate(20), large = tessellate(400);
    const Rect bounds = Bounds(large);
    // Half of 400 pixels plus the half-pixel rim.
    EXPECT_NEAR(bounds.x, -200.5f, 1e-2f);
    EXPECT_NEAR(bounds.width, 401, 2e-2f);
    // A 400-pixel square with 80-pixel corners: the area less the corners' cut and the rim.
    const float corners = (4 - 3.14159265f) * 80 * 80;
    // About 159201 - 5494 = 153707. The tolerance takes up the straight segments that stand in for
    // the arcs, and the rim along the corners.
    EXPECT_NEAR(OpaqueArea(large), 399.0f * 399.0f - corners, 400);
    EXPECT_GT(large.vertices().size(), 2 * small.vertices().size());
}

TEST(ShapeTessellatorTest, DegenerateShapesDrawNothing) {
    DrawList list;
    ShapeTessellator tessellator({0.5f, 0.5f});
    tessellator.RoundedRect(list, Affine2D{}, {0, 0, 0, 0}, 0.1f, kColor);
    tessellator.ConvexPolygon(list, std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}}, kColor);  // no area
    tessellator.RegularPolygon(list, Affine2D{}, {}, 1, 2, kColor);
    // Vertices are checked as well as commands, since a shape given up halfway could leave some
    // behind.
    EXPECT_TRUE(list.vertices().empty());
    EXPECT_TRUE(list.commands().empty());
}

}  // namespace
}  // namespace engine
