#pragma once
// Saved boards for the shipped 5 x 7 layout, rows from top to bottom.
#include <initializer_list>
#include <vector>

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

// A cell given as the game's taps name it: column, row from the bottom.
struct Cell {
    int column, row, number;
};

// 5s and 6s in a checkerboard, so no two neighbours match, with the given cells replaced.
inline chainup::Board Checkerboard(std::initializer_list<Cell> cells = {}) {
    chainup::Board board(7, std::vector<int>(5));
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column) board[6 - row][column] = 5 + (column + row) % 2;
    for (const Cell& cell : cells) board[6 - cell.row][cell.column] = cell.number;
    return board;
}

// Tapping the 1 at cell 1 0 makes three 2s; the risen 3 then joins the two 3s above it: two
// merge steps.
inline chainup::Board TwoStepChain() { return Checkerboard({{0, 0, 2}, {1, 0, 1}, {2, 0, 2}, {1, 1, 3}, {1, 2, 3}}); }

}  // namespace testing_support
