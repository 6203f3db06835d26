/*
 * Checks the parts a simulated player chooses its taps with: the list of legal taps, the reading
 * and printing of policy names, and the softmax weighing. No game is played; boards, names and
 * outcomes are written by hand. The weighing is tested in its two stages, from outcomes to worths
 * and from worths to probabilities.
 */
#include "app/simulate/Policy.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace chainup::simulate;

namespace {

TEST(PolicyTest, LegalTapsSkipEmptyCellsAndTheHighestNumberBottomRowFirst) {
    struct Case {
        chainup::Board board;  // rows from top to bottom
        // Cells are column, then row from the bottom: in the first board {1, 0} is the lower 1,
        // and the 3 is left out as the highest number.
        std::vector<Cell> legal;
    };
    const Case cases[] = {
        {{{1, 2}, {3, 1}}, {{1, 0}, {0, 1}, {1, 1}}},
        {{{0, 4}, {4, 2}}, {{1, 0}}},
        {{{5, 5}, {5, 5}}, {}},
        {{{0, 0}}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(LegalTaps(c.board), c.legal) << ::testing::PrintToString(c.board);
}

TEST(PolicyTest, NamesReadBackAndOthersAreRefused) {
    for (const PolicyChoice& choice :
         {PolicyChoice(PolicyKind::Random), PolicyChoice(PolicyKind::Greedy), PolicyChoice(PolicyKind::Lookahead),
          PolicyChoice(PolicyKind::Softmax, 0), PolicyChoice(PolicyKind::Softmax, 0.1),
          PolicyChoice(PolicyKind::Rollouts, 0, 200)})
        EXPECT_EQ(PolicyFromName(NameOf(choice)), choice) << NameOf(choice);
    EXPECT_EQ(NameOf({PolicyKind::Softmax, 0.25}), "softmax:0.25");
    for (const char* bad : {"Random", "", "softmax", "softmax:", "softmax:-0.5", "softmax:nan", "softmax:inf",
                            "softmax:1e9", "softmax:0.5x", "rollouts:0", "rollouts:1.5", "rollouts:100001", "mcts:5"})
        EXPECT_EQ(PolicyFromName(bad), std::nullopt) << bad;
}

TEST(PolicyTest, SoftmaxWeighsMergesFirstThenScoreAndCoolsToTheBest) {
    const std::vector<TapOutcome> outcomes = {
        {1, 30, 4, false}, {2, 10, 4, false}, {2, 40, 4, false}, {0, 0, 4, false}};
    std::vector<double> worths;
    SoftmaxWorths(outcomes, worths);
    // An extra merge outweighs any score: 1 + 30/41 < 2 + 10/41.
    EXPECT_LT(worths[0], worths[1]);
    // With merges equal the score decides, 40 over 10.
    EXPECT_LT(worths[1], worths[2]);
    std::vector<double> p;
    SoftmaxProbabilities({1, 2, 2, 0}, 0, p);
    // Temperature 0 shares the weight evenly among the best: two worths of 2 get a half each.
    EXPECT_EQ(p, (std::vector<double>{0, 0.5, 0.5, 0}));
    // exp(-1) : 1 : exp(-2), by hand.
    SoftmaxProbabilities({1, 2, 0}, 1, p);
    const double total = std::exp(-1.0) + 1 + std::exp(-2.0);
    EXPECT_NEAR(p[0], std::exp(-1.0) / total, 1e-12);
    EXPECT_NEAR(p[1], 1 / total, 1e-12);
    EXPECT_NEAR(p[2], std::exp(-2.0) / total, 1e-12);
    // Very hot is uniform; very cold keeps no weight off the best and overflows nothing.
    SoftmaxProbabilities({1, 2, 0}, 1e6, p);
    for (double share : p) EXPECT_NEAR(share, 1.0 / 3, 1e-5);
    // Taken directly, the exponent would be 1000 / 1e-6 = 1e9, far past what a double's exp can
    // hold.
    SoftmaxProbabilities({0, 1000, 0}, 1e-6, p);
    EXPECT_EQ(p, (std::vector<double>{0, 1, 0}));
}

}  // namespace
