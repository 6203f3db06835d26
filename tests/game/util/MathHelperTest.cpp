/*
 * Pins down the tolerance of the float comparisons in MathHelper by testing values just inside and
 * just outside each limit. The first test runs a table of pairs in both argument orders, the
 * second covers the one-sided bounds, and the third covers a strict distance test between points.
 */
#include "game/util/MathHelper.h"

#include <gtest/gtest.h>

#include <limits>

using namespace game;
using engine::Vector2;

namespace {

struct Pair {
    float x, y;
    bool approximately;
};

TEST(MathHelperTest, ApproximatelyAllowsAMillionthOfTheLargerMagnitudeOrEightSmallestFloats) {
    constexpr float kTiny = std::numeric_limits<float>::denorm_min();
    // At 1e6 a millionth is 1, so a gap of 0.5 passes and 2 fails. Near zero the fixed floor of 8
    // * kTiny takes over, and a gap of exactly that size already fails.
    const Pair pairs[] = {
        {1.0f, 1.0f, true},        {-3.5f, -3.5f, true},       {1.0f, 1.0000005f, true}, {1.0f, 1.00001f, false},
        {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.0f, false}, {0.0f, 7 * kTiny, true},  {0.0f, 8 * kTiny, false},
        {0.0f, 1e-30f, false},     {1.0f, -1.0f, false},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(MathHelper::Approximately(p.x, p.y), p.approximately) << p.x << " vs " << p.y;
        EXPECT_EQ(MathHelper::Approximately(p.y, p.x), p.approximately) << p.y << " vs " << p.x;
    }
}

TEST(MathHelperTest, BoundTestsCountAValueWithinAMillionthOfTheBoundAsOnIt) {
    const float w = 1.5f;
    EXPECT_TRUE(MathHelper::MoreOrApproximately(2.0f, w));
    EXPECT_TRUE(MathHelper::MoreOrApproximately(w, w));
    // The tolerance at 1.5 is about 1.5e-6, so 1e-6 below the bound still counts and 1e-5 does
    // not.
    EXPECT_TRUE(MathHelper::MoreOrApproximately(w - 1e-6f, w));
    EXPECT_FALSE(MathHelper::MoreOrApproximately(w - 1e-5f, w));
    EXPECT_FALSE(MathHelper::MoreOrApproximately(0.5f, w));

    EXPECT_TRUE(MathHelper::LessOrApproximately(-2.0f, -w));
    EXPECT_TRUE(MathHelper::LessOrApproximately(-w, -w));
    EXPECT_TRUE(MathHelper::LessOrApproximately(-w + 1e-6f, -w));
    EXPECT_FALSE(MathHelper::LessOrApproximately(-w + 1e-5f, -w));
    EXPECT_FALSE(MathHelper::LessOrApproximately(-0.5f, -w));
}

TEST(MathHelperTest, CloseEnoughIsStrictlyCloserThanTheDistance) {
    EXPECT_TRUE(MathHelper::CloseEnough({-0.5f, 0.5f}, {0.19f, 0.5f}, 0.7f));
    EXPECT_TRUE(MathHelper::CloseEnough({0.0f, 0.0f}, {0.49f, -0.49f}, 0.7f));
    EXPECT_FALSE(MathHelper::CloseEnough({0.0f, 0.0f}, {0.0f, 0.7f}, 0.7f));
    // The distance is about 0.707, while (0.49, -0.49) above is about 0.693 away.
    EXPECT_FALSE(MathHelper::CloseEnough({0.0f, 0.0f}, {0.5f, 0.5f}, 0.7f));
    // Identical points fail here because 0 is not less than 0.
    EXPECT_FALSE(MathHelper::CloseEnough({1.0f, 1.0f}, {1.0f, 1.0f}, 0.0f));
}

}  // namespace
