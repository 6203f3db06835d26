#pragma once
// Saved boards for the shipped 5 x 7 layout, rows from top to bottom.
#include "app/GameSession.h"

namespace testing_support {

// Every neighbour differs: rows alternate 1 2 1 2 1 / 3 4 3 4 3 from the top.
inline chainup::Board Staircase() {
    chainup::Board board(7, std::vector<int>(5));
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column) board[row][column] = 1 + (column % 2) + 2 * (row % 2);
    return board;
}

// The staircase with a 2 above the bottom-left 1: tapping that 1 (cell 0 0) makes three 2s, one
// merge step. The top-right 1 (cell 4 6) merges nothing when tapped.
inline chainup::Board CornerMerge() {
    chainup::Board board = Staircase();
    board[5][0] = 2;
    return board;
}

}  // namespace testing_support
