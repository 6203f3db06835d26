#include "game/rules/Board.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game::rules {

// The flood fill, step for step as the scene's board builder made its cells: a new cell is listed
// before its own neighbours are explored, and a link is made both ways the first time either end
// meets the other.
class Board::Builder {
public:
    Builder(Board* board, Order& order) : board(board), order(order) {}

    void Build() { Generate((board->width - 1) / 2, board->height / 2); }
    int Listed() const { return listed; }

private:
    int Generate(int column, int row) {
        if (!board->Contains({column, row})) return -1;
        const int index = board->IndexOf({column, row});
        made[static_cast<std::size_t>(index)] = true;
        order[static_cast<std::size_t>(listed++)] = static_cast<std::uint8_t>(index);
        Check(index, column - 1, row, kLeft);
        Check(index, column + 1, row, kRight);
        Check(index, column, row + 1, kUp);
        Check(index, column, row - 1, kDown);
        return index;
    }

    void Check(int index, int column, int row, Direction direction) {
        int other = -1;
        if (board->Contains({column, row})) {
            other = board->IndexOf({column, row});
            if (!made[static_cast<std::size_t>(other)]) other = Generate(column, row);
        }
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
        board->linkOrder[cell] =
            static_cast<std::uint8_t>(board->linkOrder[cell] | (direction << (2 * board->linkCount[cell])));
        ++board->linkCount[cell];
    }

    static Direction Opposite(Direction direction) {
        switch (direction) {
            case kLeft: return kRight;
            case kRight: return kLeft;
            case kUp: return kDown;
            case kDown: return kUp;
        }
        return kLeft;
    }

    Board* board;
    Order& order;
    std::array<bool, kMaxCells> made{};
    int listed = 0;
};

Board::Board(int width, int height) : width(width), height(height) {
    if (width < 1 || height < 1 || width * height > kMaxCells)
        throw std::invalid_argument("a board of " + std::to_string(width) + " x " + std::to_string(height) +
                                    " cells: the rules hold 1 to " + std::to_string(kMaxCells));
    Order order{};
    Builder(this, order).Build();
}

int Board::Highest() const {
    int highest = 0;
    for (int index = 0; index < Size(); ++index) highest = std::max(highest, Number(index));
    return highest;
}

int Board::ListOrder(Order& order) const {
    // The links are made already: a copy builds only the order.
    Board copy = *this;
    copy.linkOrder = {};
    copy.linkCount = {};
    Builder builder(&copy, order);
    builder.Build();
    return builder.Listed();
}

}  // namespace game::rules
