/*
 * Links each cell to its neighbours by a recursive flood fill, lists the cells in that same order,
 * and recomputes or clears the totals kept beside the numbers. The constructor sets the steps
 * before it runs the builder, which reads its own links back through Neighbour and needs them.
 * Once built, the links stay as they are: recounting and clearing leave them alone.
 */
#include "game/rules/Board.h"

#include <stdexcept>
#include <string>

namespace game::rules {

// The flood fill, step for step as the scene's board builder made its cells: a new cell is made
// before its own neighbours are explored, and a link is made both ways the first time either end
// meets the other.
class Board::Builder {
public:
    explicit Builder(Board* board) : board(board) {}

    void Build() { Generate((board->width - 1) / 2, board->height / 2); }

private:
    int Generate(int column, int row) {
        if (!board->Contains({column, row})) return -1;
        const int index = board->IndexOf({column, row});
        // Marked before exploring, or a neighbour looking back would generate this cell again
        // without end.
        made[static_cast<std::size_t>(index)] = true;
        Check(index, column - 1, row, Left);
        Check(index, column + 1, row, Right);
        Check(index, column, row + 1, Up);
        Check(index, column, row - 1, Down);
        return index;
    }

    void Check(int index, int column, int row, Direction direction) {
        int other = -1;
        if (board->Contains({column, row})) {
            other = board->IndexOf({column, row});
            if (!made[static_cast<std::size_t>(other)]) other = Generate(column, row);
        }
        // A neighbour just generated has already looked back and linked both ends, so this stops a
        // second link.
        if (other < 0 || Linked(index, other)) return;
        Link(index, direction);
        if (!Linked(other, index)) Link(other, Opposite(direction));
    }

    bool Linked(int from, int to) const {
        for (int k = 0; k < board->NeighbourCount(from); ++k)
            if (board->Neighbour(from, k) == to) return true;
        return false;
    }

    void Link(int from, Direction direction) {
        const auto cell = static_cast<std::size_t>(from);
        // The count gives the free bit pair, so it rises only afterwards. On a 2 x 2 board the top
        // left cell links Right (1), then Down (3 << 2), which gives 13.
        board->linkOrder[cell] =
            static_cast<std::uint8_t>(board->linkOrder[cell] | (direction << (2 * board->linkCount[cell])));
        ++board->linkCount[cell];
    }

    static Direction Opposite(Direction direction) {
        switch (direction) {
            case Left: return Right;
            case Right: return Left;
            case Up: return Down;
            case Down: return Up;
        }
        return Left;
    }

    Board* board;
    std::array<bool, kMaxCells> made{};
};

Board::Board(int width, int height) : width(width), height(height), step{-1, 1, width, -width} {
    // Checked before building, since the fill indexes fixed arrays: 16 x 8 fits exactly, 12 x 11
    // throws.
    if (width < 1 || height < 1 || width * height > kMaxCells)
        throw std::invalid_argument("a board of " + std::to_string(width) + " x " + std::to_string(height) +
                                    " cells: the rules hold 1 to " + std::to_string(kMaxCells));
    Builder(this).Build();
}

void Board::RecountHighest() {
    highest = highestCount = 0;
    for (int index = 0; index < Size(); ++index) {
        const int number = Number(index);
        // A higher number restarts the count: 3, 5, 5, 2 ends as highest 5, count 2. An empty
        // board ends with both at 0.
        if (number > highest) highest = number, highestCount = 1;
        else if (number == highest && number != 0) ++highestCount;
    }
}

namespace {

// The builder's listing alone: a cell is listed when first reached, its unlisted neighbours
// explored left, right, up, down.
void List(const Board& board, int column, int row, std::array<bool, Board::kMaxCells>& listed, Board::Order& order,
          int& count) {
    if (!board.Contains({column, row})) return;
    const int index = board.IndexOf({column, row});
    if (listed[static_cast<std::size_t>(index)]) return;
    listed[static_cast<std::size_t>(index)] = true;
    // On a 2 x 2 board the order is 2, 3, 1, 0.
    order[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(index);
    List(board, column - 1, row, listed, order, count);
    List(board, column + 1, row, listed, order, count);
    List(board, column, row + 1, listed, order, count);
    List(board, column, row - 1, listed, order, count);
}

}  // namespace

int Board::ListOrder(Order& order) const {
    std::array<bool, kMaxCells> listed{};
    int count = 0;
    // Must start where the builder starts, or the two orders would differ.
    List(*this, (width - 1) / 2, height / 2, listed, order, count);
    return count;
}

void Board::Clear() {
    // Size and links survive, so a board of the same size can be refilled without another flood
    // fill.
    numbers.fill(0);
    highest = highestCount = tiles = 0;
}

}  // namespace game::rules
