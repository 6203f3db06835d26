/*
 * Checks AnimationCurve's evaluation: cubic segments between keys, end values held outside them,
 * and rejection of keys whose times do not rise. A key is written as time, value and two tangents.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideItsKeys) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 20);
    EXPECT_FLOAT_EQ(curve.Evaluate(-5), 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 20);
}

TEST(AnimationCurveTest, LinearCurveIsAStraightLine) {
    const AnimationCurve curve = AnimationCurve::Linear(0, 2, 4, 10);
    // The slope is (10 - 2) / 4 = 2, which gives 2 + 2t.
    for (float t : {0.0f, 0.5f, 1.0f, 2.0f, 3.3f, 4.0f}) EXPECT_NEAR(curve.Evaluate(t), 2 + 2 * t, 1e-5f) << t;
}

TEST(AnimationCurveTest, TangentsShapeTheMiddle) {
    const AnimationCurve easeInOut = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(easeInOut.Evaluate(0.5f), 0.5f);
    // 3/16 - 2/64 = 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(easeInOut.Evaluate(0.25f), 0.15625f);  // 3t^2 - 2t^3
    EXPECT_LT(easeInOut.Evaluate(0.1f), 0.1f);
    // Steep start, flat end: ahead of the straight line everywhere between the keys.
    const AnimationCurve easeOut({{0, 0, 2, 2}, {1, 1, 0, 0}});
    // With a start slope of 2 and an end slope of 0 the cubic reduces to 2t - t^2, so 0.5 gives 1
    // - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(easeOut.Evaluate(0.5f), 0.75f);
    for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) EXPECT_GT(easeOut.Evaluate(t), t) << t;
}

TEST(AnimationCurveTest, PicksTheSegmentOfEachTime) {
    // With flat tangents the middle of a segment is the mean of its ends: (5 - 5) / 2 = 0 at 1.5
    // and (0 + 5) / 2 = 2.5 at 0.5.
    const AnimationCurve curve({{0, 0, 0, 0}, {1, 5, 0, 0}, {2, -5, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.5f);
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    // The tangents of 1 have no effect: a lone key gives a constant curve.
    const AnimationCurve single({{0.5f, 3, 1, 1}});
    EXPECT_FLOAT_EQ(single.Evaluate(0), 3);
    EXPECT_FLOAT_EQ(single.Evaluate(1), 3);
}

TEST(AnimationCurveTest, RefusesKeysThatDoNotRise) {
    // Two keys at one time would leave a segment of zero length, for which no position between
    // them can be worked out.
    EXPECT_THROW(AnimationCurve({{1, 0, 0, 0}, {1, 1, 0, 0}}), std::invalid_argument);
    EXPECT_THROW(AnimationCurve({{1, 0, 0, 0}, {0, 1, 0, 0}}), std::invalid_argument);
    EXPECT_THROW(AnimationCurve::Linear(2, 0, 2, 1), std::invalid_argument);
}

}  // namespace
