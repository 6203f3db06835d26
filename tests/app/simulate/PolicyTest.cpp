#include "app/simulate/Policy.h"

#include <gtest/gtest.h>

using namespace chainup::simulate;

namespace {

TEST(PolicyTest, LegalTapsSkipEmptyCellsAndTheHighestNumberBottomRowFirst) {
    struct Case {
        chainup::Board board;  // rows from top to bottom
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
    for (PolicyKind kind : {PolicyKind::Random, PolicyKind::Greedy, PolicyKind::Lookahead})
        EXPECT_EQ(PolicyFromName(NameOf(kind)), kind);
    EXPECT_EQ(PolicyFromName("Random"), std::nullopt);
    EXPECT_EQ(PolicyFromName(""), std::nullopt);
}

}  // namespace
