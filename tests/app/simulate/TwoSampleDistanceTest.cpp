#include "app/simulate/TwoSampleDistance.h"

#include <gtest/gtest.h>

#include <vector>

using namespace chainup::simulate;

namespace {

// The asymptotic critical values of Kolmogorov's distribution.
TEST(TwoSampleDistanceTest, KolmogorovsTailMatchesItsTable) {
    struct Case {
        double lambda, tail;
    };
    const Case cases[] = {{1.2239, 0.10}, {1.3581, 0.05}, {1.6276, 0.01}, {1.9495, 0.001}, {0.5, 0.9639}, {0.1, 1}};
    for (const Case& c : cases) EXPECT_NEAR(KolmogorovTail(c.lambda), c.tail, 2e-4) << c.lambda;
}

TEST(TwoSampleDistanceTest, GapsAreTakenBetweenStepFunctionsWithTiesTogether) {
    struct Case {
        std::vector<double> a, b;
        double d, cramerVonMises;
    };
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 3}, 0, 0},
        // Apart: the gap is 1 over the whole first sample, 0 after.
        // Apart: the gaps are 1/2, 1, 1/2, 0 at a quarter of the pooled sample each.
        {{1, 2}, {3, 4}, 1, 0.25 * (0.25 + 1 + 0.25)},
        // Ties at 2 are one step for both samples: F_a is 1/3, 1, 1 and F_b 0, 1/2, 1 at 1, 2, 3,
        // where the pooled sample has 1/5, 3/5 and 1/5 of its values.
        {{1, 2, 2}, {2, 3}, 0.5, 0.2 / 9 + 0.6 / 4},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(KolmogorovSmirnov(c.a, c.b).d, c.d);
        EXPECT_DOUBLE_EQ(CramerVonMises(c.a, c.b), c.cramerVonMises);
        EXPECT_DOUBLE_EQ(CramerVonMises(c.b, c.a), c.cramerVonMises);
    }
}

TEST(TwoSampleDistanceTest, ThePValueFallsAsTheSamplesGrowApart) {
    std::vector<double> a, same, shifted;
    for (int i = 0; i < 200; ++i) {
        a.push_back(i);
        same.push_back(i + 0.5);
        shifted.push_back(i + 40);
    }
    EXPECT_GT(KolmogorovSmirnov(a, same).p, 0.99);
    EXPECT_LT(KolmogorovSmirnov(a, shifted).p, 0.01);
    EXPECT_DOUBLE_EQ(KolmogorovSmirnov(a, shifted).d, 0.2);
}

}  // namespace
