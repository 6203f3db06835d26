#include "app/simulate/Statistics.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace chainup::simulate;

namespace {

TEST(StatisticsTest, QuantilesInterpolateBetweenOrderStatisticsAndTheMeanHasANormalInterval) {
    // Unsorted on purpose: the summary sorts.
    const Summary s = Summarize({7, 1, 10, 4, 2, 9, 3, 6, 8, 5});
    EXPECT_EQ(s.count, 10u);
    EXPECT_DOUBLE_EQ(s.mean, 5.5);
    EXPECT_DOUBLE_EQ(s.median, 5.5);
    EXPECT_DOUBLE_EQ(s.q1, 3.25);
    EXPECT_DOUBLE_EQ(s.q3, 7.75);
    EXPECT_DOUBLE_EQ(s.p5, 1.45);
    EXPECT_DOUBLE_EQ(s.p95, 9.55);
    // s = sqrt(55 / 6), half width 1.96 s / sqrt(10)
    EXPECT_NEAR(s.meanCi.low, 3.623476, 1e-5);
    EXPECT_NEAR(s.meanCi.high, 7.376524, 1e-5);
}

TEST(StatisticsTest, QuantileEdges) {
    struct Case {
        std::vector<double> sorted;
        double p, expected;
    };
    const Case cases[] = {
        {{4}, 0.5, 4}, {{4}, 0.95, 4}, {{1, 3}, 0.5, 2}, {{1, 3}, 0, 1}, {{1, 3}, 1, 3}, {{0, 10, 20}, 0.25, 5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Quantile(c.sorted, c.p), c.expected) << "p " << c.p;
    EXPECT_TRUE(std::isnan(Quantile({}, 0.5)));
}

TEST(StatisticsTest, OneGameHasNoIntervalAndEqualGamesHaveAZeroWideOne) {
    const Summary one = Summarize({3});
    EXPECT_DOUBLE_EQ(one.mean, 3);
    EXPECT_TRUE(std::isnan(one.meanCi.low) && std::isnan(one.meanCi.high));
    const Summary same = Summarize({2, 2, 2});
    EXPECT_DOUBLE_EQ(same.meanCi.low, 2);
    EXPECT_DOUBLE_EQ(same.meanCi.high, 2);
}

TEST(StatisticsTest, TheDifferenceOfMeansTakesBothStandardErrors) {
    // Means 2 and 5.5; squared errors 1/3 and (5/3)/4, which sum to 0.75.
    const Difference d = DifferenceOfMeans({1, 2, 3}, {4, 5, 6, 7});
    EXPECT_DOUBLE_EQ(d.mean, 3.5);
    EXPECT_NEAR(d.ci.low, 3.5 - 1.959964 * std::sqrt(0.75), 1e-6);
    EXPECT_NEAR(d.ci.high, 3.5 + 1.959964 * std::sqrt(0.75), 1e-6);
}

}  // namespace
