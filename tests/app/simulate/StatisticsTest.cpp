#include "app/simulate/Statistics.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace chainup::simulate;

namespace {

TEST(StatisticsTest, QuantilesInterpolateBetweenOrderStatisticsAndTheMeanHasATInterval) {
    // Unsorted on purpose: the summary sorts.
    const Summary s = Summarize({7, 1, 10, 4, 2, 9, 3, 6, 8, 5});
    EXPECT_EQ(s.count, 10u);
    EXPECT_DOUBLE_EQ(s.mean, 5.5);
    EXPECT_DOUBLE_EQ(s.median, 5.5);
    EXPECT_DOUBLE_EQ(s.q1, 3.25);
    EXPECT_DOUBLE_EQ(s.q3, 7.75);
    EXPECT_DOUBLE_EQ(s.p5, 1.45);
    EXPECT_DOUBLE_EQ(s.p95, 9.55);
    // s = sqrt(55 / 6), half width t(.975, 9) s / sqrt(10), t from the tables
    const double half = 2.2621571628 * std::sqrt(55.0 / 6) / std::sqrt(10.0);
    EXPECT_NEAR(s.meanCi.low, 5.5 - half, 1e-8);
    EXPECT_NEAR(s.meanCi.high, 5.5 + half, 1e-8);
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

TEST(StatisticsTest, StudentsTMatchesItsTables) {
    struct Case {
        double degrees, quantile975;
    };
    // Two-sided 5% points of the t tables, and the normal's 1.96 far out.
    const Case cases[] = {{1, 12.7062047362}, {2, 4.3026527297},  {4, 2.7764451052},
                          {9, 2.2621571628},  {30, 2.0422724563}, {1e6, 1.9599663}};
    for (const Case& c : cases) {
        EXPECT_NEAR(TQuantile(0.025, c.degrees), c.quantile975, 1e-6) << c.degrees;
        EXPECT_NEAR(TwoSidedP(c.quantile975, c.degrees), 0.05, 1e-7) << c.degrees;
    }
    EXPECT_NEAR(TwoSidedP(2.0, 10), 0.0733880347, 1e-9);
    EXPECT_DOUBLE_EQ(TwoSidedP(0, 5), 1);
}

TEST(StatisticsTest, PairedComparisonOfStudentsSleepData) {
    // Cushny and Peebles' hours of extra sleep under two drugs, patient by patient: the paired t
    // test gives t = 4.0621, 9 df, p = 0.002833, interval 0.7001142 to 2.4598858 (R's t.test).
    const std::vector<double> first = {0.7, -1.6, -0.2, -1.2, -0.1, 3.4, 3.7, 0.8, 0.0, 2.0};
    const std::vector<double> second = {1.9, 0.8, 1.1, 0.1, -0.1, 4.4, 5.5, 1.6, 4.6, 3.4};
    const PairedDifference d = ComparePaired(first, second);
    EXPECT_EQ(d.pairs, 10u);
    EXPECT_NEAR(d.mean, 1.58, 1e-12);
    EXPECT_NEAR(d.t, 4.062128, 1e-6);
    EXPECT_NEAR(d.p, 0.002832890, 1e-8);
    EXPECT_NEAR(d.ci.low, 0.7001142, 1e-7);
    EXPECT_NEAR(d.ci.high, 2.4598858, 1e-7);
    // 1.58 over sqrt((28.805 / 9 + 2.002249^2) / 2), the two groups' variances by hand.
    EXPECT_NEAR(d.cohensD, 0.832181, 1e-5);
    // ((1.959964 + 0.841621) 1.229995 / 1.58)^2 = 4.76 games: 5.
    EXPECT_EQ(d.gamesForPower, 5);
}

TEST(StatisticsTest, CliffsDeltaAndTheEdgesOfAPairedComparison) {
    // Of the nine pairs of {1, 2, 3} and {2, 3, 4}, b is larger in six and smaller in one.
    EXPECT_NEAR(ComparePaired({1, 2, 3}, {2, 3, 4}).cliffsDelta, 5.0 / 9, 1e-12);
    EXPECT_NEAR(ComparePaired({2, 3, 4}, {1, 2, 3}).cliffsDelta, -5.0 / 9, 1e-12);
    // The same games twice: nothing to find.
    const PairedDifference same = ComparePaired({4, 1, 7}, {4, 1, 7});
    EXPECT_EQ(same.mean, 0);
    EXPECT_EQ(same.p, 1);
    EXPECT_EQ(same.cliffsDelta, 0);
    EXPECT_TRUE(std::isnan(same.gamesForPower));
    // Every game one better: certain, however few.
    const PairedDifference shifted = ComparePaired({4, 1, 7}, {5, 2, 8});
    EXPECT_EQ(shifted.p, 0);
    EXPECT_EQ(shifted.ci.low, 1);
    EXPECT_EQ(shifted.ci.high, 1);
    const PairedDifference one = ComparePaired({3}, {5});
    EXPECT_TRUE(std::isnan(one.p) && std::isnan(one.ci.low) && std::isnan(one.cohensD));
}

}  // namespace
