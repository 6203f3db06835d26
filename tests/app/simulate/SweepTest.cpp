/*
 * Checks the two small languages of a parameter sweep and the verdict on its results. ParseSweep
 * reads the axes that SweepPoints multiplies into a grid; ParseTarget reads the range that
 * CheckTarget holds against the games' confidence interval. Bad text must throw UsageError with a
 * telling message.
 */
#include "app/simulate/Sweep.h"

#include <gtest/gtest.h>

#include "app/Options.h"

using namespace chainup::simulate;
using chainup::UsageError;

namespace {

// The parser is a template parameter because ParseSweep and ParseTarget return different types.
template <class Parse>
void ExpectRefused(Parse parse, const std::string& text, const std::string& message) {
    try {
        parse(text);
        ADD_FAILURE() << "accepted: " << text;
    } catch (const UsageError& error) {
        EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
}

TEST(SweepTest, AxesMakeAGridFirstAxisSlowest) {
    // Two values times three give six points. The last axis changes fastest, so the first three
    // points keep the subtractor at 0.
    const std::vector<SweepAxis> axes = {ParseSweep("Gameplay.MaxNumberSpawnSubtractor=0,3"),
                                         ParseSweep("Gameplay.NumberToMerge=2,3,4")};
    EXPECT_EQ(axes[0].file, "Gameplay");
    EXPECT_EQ(axes[0].field, "MaxNumberSpawnSubtractor");
    const auto points = SweepPoints(axes);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[0].label, "MaxNumberSpawnSubtractor=0, NumberToMerge=2");
    EXPECT_EQ(points[5].label, "MaxNumberSpawnSubtractor=3, NumberToMerge=4");
    // 1e999 is written as a number but is too large for a double.
    for (const char* bad : {"Gameplay.X", "Gameplay=1", "X=1", "Gameplay.X=", "Gameplay.X=1,", "Gameplay.X=a",
                            "../etc.X=1", "Gameplay.X=1e999"})
        ExpectRefused(ParseSweep, bad, "--sweep expects");
    ExpectRefused(ParseSweep, "Gameplay.X=1,1", "names 1 twice");
}

TEST(SweepTest, TargetsNameAStatisticAMeasureAndARange) {
    // The two dots split the range, while the single dot in 2000.5 stays a decimal point.
    const Target target = ParseTarget("p95 score 100..2000.5");
    EXPECT_EQ(target.statistic, Statistic::P95);
    EXPECT_EQ(target.measure, "score");
    EXPECT_EQ(target.low, 100);
    EXPECT_EQ(target.high, 2000.5);
    for (const char* bad :
         {"median taps", "mode taps 1..2", "median taps 3..2", "median taps 1-2", "median taps 1..2 x"})
        ExpectRefused(ParseTarget, bad, "--target expects");
    ExpectRefused(ParseTarget, "median length 1..2", "no measure \"length\"");
}

// Row indexes run from 0 in the order given; seed and policy are fillers, as the checks here read
// the taps.
std::vector<GameRow> GamesOfTaps(const std::vector<int>& taps) {
    std::vector<GameRow> rows;
    for (int t : taps) rows.push_back({static_cast<int>(rows.size()), 0, PolicyKind::Random, {t}});
    return rows;
}

TEST(SweepTest, TheVerdictTakesTheWholeInterval) {
    // 1..100: median 50.5, the ranks 50 -+ 1.96 * 5 = 40.2 and 59.8 give 41 (floor 40, 0-based) and 61.
    std::vector<int> hundred;
    for (int t = 1; t <= 100; ++t) hundred.push_back(t);
    struct Case {
        const char* target;
        Verdict verdict;
    };
    // The median's interval is 41 to 61. 30..70 holds all of it, 45..70 cuts it although the
    // median of 50.5 lies inside, and 62..90 starts above it. The mean's t interval is about 44.7
    // to 56.3.
    const Case cases[] = {{"median taps 30..70", Verdict::Meets},
                          {"median taps 45..70", Verdict::Unsure},
                          {"median taps 62..90", Verdict::Misses},
                          {"mean taps 0..40", Verdict::Misses},
                          {"mean taps 40..60", Verdict::Meets}};
    for (const Case& c : cases)
        EXPECT_EQ(CheckTarget(ParseTarget(c.target), GamesOfTaps(hundred)).verdict, c.verdict) << c.target;
    // The range 0..1 plays no part in the value or interval checked here.
    const TargetCheck median = CheckTarget(ParseTarget("median taps 0..1"), GamesOfTaps(hundred));
    EXPECT_EQ(median.value, 50.5);
    EXPECT_EQ(median.ci.low, 41);
    EXPECT_EQ(median.ci.high, 61);
    // One game has no interval: no verdict either way.
    EXPECT_EQ(CheckTarget(ParseTarget("mean taps 0..100"), GamesOfTaps({5})).verdict, Verdict::Unsure);
}

}  // namespace
