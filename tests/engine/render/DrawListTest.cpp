/*
 * Checks what a DrawList records when shapes are added, without drawing anything. Each test fills
 * a fresh list and then reads its commands: the clamped radius, the skipped empty rectangles, and
 * how triangles are gathered into runs over the index buffer.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

constexpr Color kColor{0.2f, 0.4f, 0.6f, 1};

TEST(DrawListTest, ARoundedRectsRadiusIsClampedToHalfItsShorterSide) {
    // The rectangle's shorter side is 40, so 20 is the largest radius: 12 passes unchanged, 40 and
    // infinity come down to 20, and a negative or NaN radius becomes 0.
    struct Case {
        float radius;
        float expected;
    } const cases[] = {
        {12, 12},
        {40, 20},
        {-3, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        DrawList list;
        list.AddRoundedRect({5, 6, 100, 40}, c.radius, kColor);
        ASSERT_EQ(list.commands().size(), 1u);
        EXPECT_EQ(list.commands()[0].kind, DrawCommand::Kind::RoundedRect);
        EXPECT_EQ(list.commands()[0].rect, (Rect{5, 6, 100, 40}));
        EXPECT_EQ(list.commands()[0].radius, c.expected);
        EXPECT_EQ(list.commands()[0].color, kColor);
    }
}

TEST(DrawListTest, EmptyRectsAddNoCommand) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    DrawList list;
    // NaN compares false with everything, so a plain test for a size at or below zero would let
    // the third rectangle through.
    for (const Rect& empty : {Rect{0, 0, 0, 10}, Rect{0, 0, 10, -1}, Rect{0, 0, nan, 10}}) {
        list.AddRoundedRect(empty, 2, kColor);
        list.AddSprite(empty, {0, 0, 1, 1}, kColor);
    }
    EXPECT_TRUE(list.commands().empty());
}

TEST(DrawListTest, TrianglesAfterAnotherCommandStartANewRun) {
    DrawList list;
    const auto a = list.AddVertex({0, 0}, kColor, {}), b = list.AddVertex({1, 0}, kColor, {}),
               c = list.AddVertex({0, 1}, kColor, {});
    list.AddTriangle(a, b, c);
    list.AddSprite({0, 0, 4, 4}, {0, 0, 1, 1}, kColor);
    list.AddTriangle(a, c, b);
    list.AddTriangle(b, c, a);
    ASSERT_EQ(list.commands().size(), 3u);
    EXPECT_EQ(list.commands()[2].kind, DrawCommand::Kind::Triangles);
    // The first triangle holds indices 0 to 2. The two after the sprite share one command, which
    // starts at index 3 and counts 6 indices.
    EXPECT_EQ(list.commands()[2].first, 3u);
    EXPECT_EQ(list.commands()[2].count, 6u);
}

}  // namespace
}  // namespace engine
