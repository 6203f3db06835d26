#pragma once
// A turn's whole story, in the order the scene plays it. Cells are board indexes
// (Board::CellOf). Fixed capacity and reused from turn to turn: telling a story allocates nothing.
//   Tap         cell tapped; number: the budget after it
//   NewHighest  number: the new highest number, told before a tile shows it; points: its bonus
//   Raise       cell shows number, one up (a tap, the receiving tile after a merge or a landing)
//   Group       cell: where the group merges; number: the group's; count: its cells, the
//               receiving one included; the count - 1 Leave events follow, in leaving order
//   Leave       cell: a tile that leaves; other: the cell it flies into; count: its layer, the
//               distance from the receiving cell (farthest first: one layer flies at a time)
//   Score       cell: the receiving cell; count: tiles merged; number: the combo multiplier; points
//   ChainEnd    cell: the tap's receiving cell; count: the merges of the tap's chain, the stars it
//               earns (each a tap, credited to the budget)
//   Gravity     a pass of gravity begins: its Fall events follow (none: the board is still)
//   Fall        a tile from cell to other
//   Refill      a new tile at cell showing number
//   Eliminate   number: tiles showing it or less have become too small; count: how many; the
//               count Remove events follow
//   Remove      the tile at cell leaves the board
//   Settled     the board is full and still: the turn's outcome, what a save keeps
//   Lost        the last tap was spent without a merge: the game is lost and the score back to 0
//   Tutorial    number: the tutorial's next stage (Game::Stage), after a tutorial board's merge
//   NewBoard    a new board (the tutorial's end): Refill events follow for its cells
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace game::rules {

enum class StoryKind : std::uint8_t {
    Tap,
    NewHighest,
    Raise,
    Group,
    Leave,
    Score,
    ChainEnd,
    Gravity,
    Fall,
    Refill,
    Eliminate,
    Remove,
    Settled,
    Lost,
    Tutorial,
    NewBoard,
};

struct StoryEvent {
    StoryKind kind = StoryKind::Tap;
    std::int16_t cell = -1;
    std::int16_t other = -1;
    int number = 0;
    int count = 0;
    int points = 0;
    bool operator==(const StoryEvent&) const = default;
};

class Story {
public:
    static constexpr std::size_t kCapacity = 4096;

    void Clear() { size = 0; }
    // std::length_error past kCapacity, which no turn on a board the rules hold comes near.
    void Tell(const StoryEvent& event) {
        if (size == kCapacity) throw std::length_error("a turn's story longer than its capacity");
        events[size++] = event;
    }

    std::size_t Size() const { return size; }
    bool Empty() const { return size == 0; }
    const StoryEvent& operator[](std::size_t i) const { return events[i]; }
    const StoryEvent* begin() const { return events.data(); }
    const StoryEvent* end() const { return events.data() + size; }

private:
    std::array<StoryEvent, kCapacity> events{};
    std::size_t size = 0;
};

}  // namespace game::rules
