#pragma once
// The board as the rules see it: width x height cells addressed by (column, row from the bottom),
// each holding a number (0: empty). A cell's neighbours keep the order in which the board's
// builder linked them (a depth-first flood fill from the middle cell, trying left, right, up,
// down): that order decides which cells a group finds first and where a leaving tile flies.
// Fixed capacity, no heap: copying a board copies its bytes. The highest number is kept as the
// cells change, since every player model asks for it before each tap it tries.
#include <array>
#include <cstdint>

namespace game::rules {

struct Cell {
    int column = 0;
    int row = 0;  // from the bottom
    bool operator==(const Cell&) const = default;
};

class Board {
public:
    static constexpr int kMaxCells = 128;
    // Cells in the order the builder listed them.
    using Order = std::array<std::uint8_t, kMaxCells>;

    Board() = default;
    // Every cell empty. std::invalid_argument unless 1 <= width * height <= kMaxCells.
    Board(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    int Size() const { return width * height; }

    // Index = row * width + column: ascending indexes go bottom row first, each row left to right.
    bool Contains(Cell cell) const {
        return cell.column >= 0 && cell.row >= 0 && cell.column < width && cell.row < height;
    }
    int IndexOf(Cell cell) const { return cell.row * width + cell.column; }
    Cell CellOf(int index) const { return {index % width, index / width}; }

    int Number(int index) const { return numbers[static_cast<std::size_t>(index)]; }
    void SetNumber(int index, int number) {
        int& cell = numbers[static_cast<std::size_t>(index)];
        tiles += (number != 0) - (cell != 0);
        if (cell == highest && cell != 0) --highestCount;
        cell = number;
        if (number > highest) highest = number, highestCount = 1;
        else if (number == highest && number != 0) ++highestCount;
        if (highestCount == 0 && highest != 0) RecountHighest();
    }
    // Every cell empty again.
    void Clear();
    // The highest number on the board; 0 when it is empty.
    int Highest() const { return highest; }
    // The cells that hold a number, and of them those that show the highest.
    int Tiles() const { return tiles; }
    int TilesShowingHighest() const { return highest == 0 ? 0 : highestCount; }

    int NeighbourCount(int index) const { return linkCount[static_cast<std::size_t>(index)]; }
    // The k-th neighbour linked to the cell.
    int Neighbour(int index, int k) const {
        const int direction = (linkOrder[static_cast<std::size_t>(index)] >> (2 * k)) & 3;
        return index + step[static_cast<std::size_t>(direction)];
    }

    // The cells in the order the builder listed them; returns Size().
    int ListOrder(Order& order) const;

    bool operator==(const Board&) const = default;

private:
    enum Direction { Left = 0, Right = 1, Up = 2, Down = 3 };
    class Builder;

    // After the last cell showing the highest number changed.
    void RecountHighest();

    std::array<int, kMaxCells> numbers{};
    std::array<std::uint8_t, kMaxCells> linkOrder{};  // two bits per neighbour, first linked lowest
    std::array<std::uint8_t, kMaxCells> linkCount{};
    int width = 0;
    int height = 0;
    std::array<int, 4> step{};  // the index's change a step left, right, up and down
    int highest = 0;
    int highestCount = 0;  // the cells showing it, when it is above 0
    int tiles = 0;
};

}  // namespace game::rules
