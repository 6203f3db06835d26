/*
 * Checks how the range of refill numbers follows from the highest number on the board, and how
 * often each value comes out of it. From turns a highest number and a subtractor into a zero-based
 * span that starts at low and stops before top, so the numbers on tiles run from low + 1 to top.
 * The distribution tests pass such a range to Tally, whose seeded generator makes the counts
 * repeatable.
 */
#include "game/rules/RefillRange.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "game/rules/RulesRandom.h"

namespace game::rules {
namespace {

TEST(RefillRangeTest, FollowsTheHighestNumberLessTheSubtractor) {
    struct Case {
        int highest;
        int subtractor;
        int top;
        int low;
    };
    // The rows fit top = max(highest - subtractor, 3) and low = (top - 3) / 2 rounded down. 9 less
    // 2 gives 7 and 2, while 1 less 2 is held at 3 and 0.
    for (const Case c : {Case{1, 2, 3, 0}, Case{5, 2, 3, 0}, Case{3, 0, 3, 0}, Case{6, 2, 4, 0}, Case{7, 2, 5, 1},
                         Case{8, 2, 6, 1}, Case{9, 2, 7, 2}, Case{10, 2, 8, 2}, Case{11, 2, 9, 3}, Case{12, 2, 10, 3},
                         Case{13, 2, 11, 4}, Case{11, 0, 11, 4}, Case{3, -2, 5, 1}}) {
        SCOPED_TRACE("M " + std::to_string(c.highest) + ", s " + std::to_string(c.subtractor));
        const RefillRange range = RefillRange::From(c.highest, c.subtractor);
        EXPECT_EQ(range.top, c.top);
        EXPECT_EQ(range.low, c.low);
        EXPECT_GE(range.top - range.low, 3);  // always at least three numbers to give
    }
}

// Draws `count` numbers and returns how often each zero-based value came out.
std::map<int, int> Tally(const RefillRange& range, float smallestShare, int count, std::uint64_t seed) {
    RulesRandom random(seed);
    std::map<int, int> tally;
    for (int i = 0; i < count; ++i) ++tally[range.Draw(random, smallestShare)];
    return tally;
}

TEST(RefillRangeTest, TheSmallestNumberGetsRarerTheMoreCommonItIs) {
    // Five numbers (3 … 7), a fifth of the board already shows 3: P(3) = (1 - p) / (k - p) = 1/6,
    // every other number 1 / (k - p) = 5/24.
    const RefillRange range = RefillRange::From(9, 2);
    constexpr int kDraws = 60000;
    // With 60000 draws a share near 0.2 has a standard error of about 0.0016, so the tolerance of
    // 0.01 leaves ample room for chance.
    const auto tally = Tally(range, 5.0f / 25.0f, kDraws, 99);
    ASSERT_EQ(tally.begin()->first, range.low);
    ASSERT_EQ(tally.rbegin()->first, range.top - 1);
    for (const auto& [value, count] : tally) {
        SCOPED_TRACE("value " + std::to_string(value));
        const double expected = value == range.low ? 1.0 / 6 : 5.0 / 24;
        EXPECT_NEAR(static_cast<double>(count) / kDraws, expected, 0.01);
    }
}

TEST(RefillRangeTest, ABoardOfOnlyTheSmallestNumberAlmostNeverGetsAnother) {
    // 3 less 2 is lifted to the minimum top of 3, so the values are 0, 1 and 2. With p = 1 the
    // smallest gets (1 - 1) / (3 - 1) = 0 and the other two get a half each.
    const RefillRange range = RefillRange::From(3, 2);
    const auto tally = Tally(range, 1.0f, 3000, 5);
    EXPECT_EQ(tally.count(range.low), 0u);
    EXPECT_EQ(tally.size(), 2u);
}

TEST(RefillRangeTest, WithNoSmallestOnTheBoardEveryNumberIsEquallyLikely) {
    const RefillRange range = RefillRange::From(6, 2);  // 1 … 4
    constexpr int kDraws = 40000;
    for (const auto& [value, count] : Tally(range, 0.0f, kDraws, 6))
        EXPECT_NEAR(static_cast<double>(count) / kDraws, 0.25, 0.01);
}

}  // namespace
}  // namespace game::rules
