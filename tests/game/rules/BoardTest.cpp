#include "game/rules/Board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace game::rules {
namespace {

// What the board's kept counts must be: a fresh count of its cells.
void ExpectCountsOf(const Board& board) {
    int highest = 0, tiles = 0, showingHighest = 0;
    for (int cell = 0; cell < board.Size(); ++cell) highest = std::max(highest, board.Number(cell));
    for (int cell = 0; cell < board.Size(); ++cell) {
        tiles += board.Number(cell) != 0;
        showingHighest += highest != 0 && board.Number(cell) == highest;
    }
    ASSERT_EQ(board.Highest(), highest);
    ASSERT_EQ(board.Tiles(), tiles);
    ASSERT_EQ(board.TilesShowingHighest(), showingHighest);
}

TEST(RulesBoardTest, TheHighestNumberAndTheTilesFollowEveryChange) {
    Board board(3, 2);
    ExpectCountsOf(board);
    // Raising the highest, a second tile at it, the only highest emptied or lowered (the next
    // highest found again), a tile overwritten by itself, the board emptied.
    const std::pair<int, int> steps[] = {{0, 4}, {1, 4}, {2, 2}, {0, 0}, {1, 3}, {1, 3}, {3, 3},
                                         {1, 1}, {3, 0}, {2, 0}, {1, 0}, {4, 7}, {4, 7}};
    for (const auto& [cell, number] : steps) {
        board.SetNumber(cell, number);
        ExpectCountsOf(board);
    }
    // Long runs of any change, as turns make them.
    std::uint64_t state = 12345;
    for (int i = 0; i < 5000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        board.SetNumber(static_cast<int>((state >> 33) % 6), static_cast<int>((state >> 45) % 5));
        ExpectCountsOf(board);
    }
    board.Clear();
    ExpectCountsOf(board);
}

TEST(RulesBoardTest, BoardsWithTheSameCellsAreEqualHoweverTheyCameAboutIt) {
    Board a(2, 2), b(2, 2);
    a.SetNumber(0, 5);
    a.SetNumber(0, 2);
    b.SetNumber(0, 2);
    EXPECT_EQ(a, b);
    b.SetNumber(3, 2);
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace game::rules
