/*
 * Checks the static Random generator: replay from a seed, the bounds of each kind of draw, and
 * rough uniformity. All draws share one state, so each test seeds it first and its results depend
 * on the order of its calls.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

using engine::Random;
using engine::Vector3;

namespace {

// A mix of every kind of draw, so a replay check covers each mapping.
std::vector<float> Draws(std::uint64_t seed) {
    // Seeding here makes the result depend on the seed alone, whatever was drawn before.
    Random::Seed(seed);
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(static_cast<float>(Random::Range(-10, 10)));
        draws.push_back(Random::Range(-2.0f, 3.0f));
        draws.push_back(Random::Value());
        const Vector3 point = Random::InsideUnitSphere();
        draws.insert(draws.end(), {point.x, point.y, point.z});
    }
    return draws;
}

TEST(RandomTest, ASeedReplaysTheSameDraws) {
    EXPECT_EQ(Draws(7), Draws(7));
    EXPECT_NE(Draws(7), Draws(8));
}

TEST(RandomTest, ASeedGivesTheSameIntsOnEveryPlatform) {
    // Recorded runs depend on these; a change here breaks every replay.
    Random::Seed(7);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{15, 50, 78, 46, 21, 28, 9, 18}));
}

TEST(RandomTest, IntRangesAreHalfOpenAndAnEmptyRangeGivesItsMinimum) {
    Random::Seed(1);
    bool sawLow = false, sawHigh = false;
    // The range has six values, -3 to 2, so a thousand draws are ample to meet both ends; the set
    // seed makes the outcome the same on every run.
    for (int i = 0; i < 1000; ++i) {
        const int draw = Random::Range(-3, 3);
        ASSERT_GE(draw, -3);
        ASSERT_LT(draw, 3);
        sawLow |= draw == -3;
        sawHigh |= draw == 2;
        ASSERT_EQ(Random::Range(5, 6), 5);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(4, 4), 4);
    // An int range whose bounds are equal or reversed gives its first argument, here 4, instead of
    // failing.
    EXPECT_EQ(Random::Range(4, -9), 4);
}

TEST(RandomTest, TheWidestIntRangeStaysInsideIt) {
    Random::Seed(2);
    // The width of this range is 2^32 - 1, which does not fit an int. Draws of both signs show
    // that the width was not cut short.
    constexpr int kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        const int draw = Random::Range(kLow, kHigh);
        ASSERT_LT(draw, kHigh);
        sawNegative |= draw < 0;
        sawPositive |= draw > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, FloatDrawsStayWithinTheirClosedRanges) {
    Random::Seed(3);
    for (int i = 0; i < 1000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float ranged = Random::Range(-2.5f, 0.5f);
        ASSERT_GE(ranged, -2.5f);
        ASSERT_LE(ranged, 0.5f);
        // Reversed float bounds still give a draw between them, unlike the int overload, which
        // returns its first argument.
        const float reversed = Random::Range(4.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 4.0f);
        ASSERT_LE(Random::InsideUnitSphere().Magnitude(), 1.0f);
    }
    EXPECT_EQ(Random::Range(0.25f, 0.25f), 0.25f);
}

TEST(RandomTest, DrawsAreRoughlyUniform) {
    Random::Seed(4);
    constexpr int kDraws = 60000, kFaces = 6, kBuckets = 10;
    std::array<int, kFaces> ints{};
    std::array<int, kBuckets> values{};
    Vector3 sum;
    for (int i = 0; i < kDraws; ++i) {
        ++ints[Random::Range(0, kFaces)];
        // Value may be exactly 1, which would give index 10; the min puts that draw in the last
        // bucket, 9.
        ++values[std::min(static_cast<int>(Random::Value() * kBuckets), kBuckets - 1)];
        sum += Random::InsideUnitSphere();
    }
    // The tolerance is a twentieth of the expected count: 10000 give or take 500 for a face, 6000
    // give or take 300 for a bucket.
    for (const int count : ints) EXPECT_NEAR(count, kDraws / kFaces, kDraws / kFaces / 20);
    for (const int count : values) EXPECT_NEAR(count, kDraws / kBuckets, kDraws / kBuckets / 20);
    // Points spread evenly through the sphere cancel out, so their mean must lie close to the
    // centre.
    EXPECT_LT((sum / kDraws).Magnitude(), 0.02f);
}

}  // namespace
