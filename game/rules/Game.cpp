#include "game/rules/Game.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/rules/RefillRange.h"
#include "game/util/SaturatingMath.h"

namespace game::rules {

namespace {

constexpr int kBonusCount = 100;    // a new highest number scores as a merge of this many
constexpr int kComboGroupSize = 3;  // every third tile of a group adds one to the multiplier
constexpr int kTutorialRefill = 6;  // the second tutorial board's new tiles
constexpr int kTutorialForbidden[] = {2, 6};
constexpr int kPointsPerTile = 10;

// The first tutorial board, top row first: 2 2 over 2 1.
constexpr int kFirstTutorialBoard[2][2] = {{2, 2}, {2, 1}};

using Limits = std::numeric_limits<int>;

int TruncateToInt(float raw) {
    if (std::isnan(raw)) return 0;
    if (raw >= static_cast<float>(Limits::max())) return Limits::max();
    if (raw <= static_cast<float>(Limits::min())) return Limits::min();
    return static_cast<int>(raw);
}

// count × 10 points times the multiplier, truncated toward zero, in the float arithmetic the
// game has always scored in.
int Points(int count, float multiplier) {
    const std::int64_t basePoints = std::int64_t{count} * kPointsPerTile;
    return TruncateToInt(multiplier * static_cast<float>(basePoints));
}

// A set of a board's cells, cheap to clear.
class CellSet {
public:
    bool Has(int cell) const { return (words[Word(cell)] >> Bit(cell)) & 1U; }
    void Put(int cell) { words[Word(cell)] |= std::uint64_t{1} << Bit(cell); }

private:
    static std::size_t Word(int cell) { return static_cast<std::size_t>(cell) / 64; }
    static unsigned Bit(int cell) { return static_cast<unsigned>(cell) % 64; }

    std::array<std::uint64_t, (Board::kMaxCells + 63) / 64> words{};
};

// A merge group: its cells in the order found, each with its distance from the receiving cell
// (the first cell). Only the first `size` entries are ever read.
struct Group {
    std::array<std::uint8_t, Board::kMaxCells> cells;
    std::array<std::uint8_t, Board::kMaxCells> distance;
    CellSet members;
    int size = 0;
    int farthest = 0;

    void Add(int cell, int level) {
        cells[static_cast<std::size_t>(size)] = static_cast<std::uint8_t>(cell);
        distance[static_cast<std::size_t>(size)] = static_cast<std::uint8_t>(level);
        members.Put(cell);
        farthest = level > farthest ? level : farthest;
        ++size;
    }
};

// Cells in an order; only the first `count` are ever read.
using CellList = std::array<std::uint8_t, Board::kMaxCells>;

// The counts a refill draws from: the tiles in play, the highest number among them and how many
// show the smallest number the range gives. Kept up to date tile by tile as the refill goes.
class RefillOdds {
public:
    RefillOdds(const Board& board, int subtractor) : subtractor(subtractor) { Recount(board); }

    int Highest() const { return highest; }
    const RefillRange& Range() const { return range; }
    float SmallestShare() const { return tiles == 0 ? 0.0f : static_cast<float>(smallest) / static_cast<float>(tiles); }

    // The board now shows `number` in one more cell.
    void Add(const Board& board, int number) {
        if (number > highest) {
            Recount(board);
            return;
        }
        ++tiles;
        if (number == range.low + 1) ++smallest;
    }

private:
    void Recount(const Board& board) {
        highest = board.Highest();
        range = RefillRange::From(highest, subtractor);
        tiles = smallest = 0;
        for (int cell = 0, size = board.Size(); cell < size; ++cell) {
            const int number = board.Number(cell);
            if (number == 0) continue;
            ++tiles;
            if (number == range.low + 1) ++smallest;
        }
    }

    int subtractor;
    int highest = 0;
    RefillRange range;
    int tiles = 0;
    int smallest = 0;
};

}  // namespace

// One turn being played: the game it changes, the story it tells and what it counts.
class Game::Turn {
public:
    Turn(Game& game, Story* story) : game(game), board(game.cells), story(story) {}

    TurnResult Play(int tapped) {
        --game.tapsLeft;
        Tell({StoryKind::Tap, Short(tapped), -1, game.tapsLeft});
        Chain(tapped);
        if (result.chainMerges == 0) {
            if (game.tapsLeft == 0) Lose();
            return result;
        }
        // The stars land before the turn settles: each is a tap.
        game.tapsLeft = SaturatingAdd(game.tapsLeft, result.chainMerges);
        switch (game.stage) {
            case Stage::FirstTutorialBoard: FillTutorialBoard(); break;
            case Stage::SecondTutorialBoard: EndTutorial(); break;
            case Stage::Done: SettleBoard(); break;
        }
        return result;
    }

private:
    static std::int16_t Short(int cell) { return static_cast<std::int16_t>(cell); }

    void Tell(const StoryEvent& event) {
        if (story) story->Tell(event);
    }

    // One number up; passing the highest number the rules know earns the bonus, told first.
    void Raise(int cell) {
        const int next = SaturatingAdd(board.Number(cell), 1);
        if (game.highestKnown < next) {
            const int bonus = Points(kBonusCount, 1.0f);
            Tell({StoryKind::NewHighest, Short(cell), -1, next, 0, bonus});
            AddPoints(bonus);
            if (next > result.highestReached) result.highestReached = next;
        }
        board.SetNumber(cell, next);
        Tell({StoryKind::Raise, Short(cell), -1, next});
    }

    void AddPoints(int points) {
        result.points = SaturatingAdd(result.points, points);
        game.score = SaturatingAdd(game.score, points);
        if (game.bestScore < game.score) game.bestScore = game.score;
    }

    // The connected cells showing the number of `origin`, breadth first: each cell's neighbours in
    // their linked order, the cells in the order found.
    void FindGroup(int origin, Group& group) const {
        const int number = board.Number(origin);
        group.Add(origin, 0);
        for (int i = 0; i < group.size; ++i) {
            const int cell = group.cells[static_cast<std::size_t>(i)];
            const int level = group.distance[static_cast<std::size_t>(i)] + 1;
            for (int k = 0; k < board.NeighbourCount(cell); ++k) {
                const int next = board.Neighbour(cell, k);
                if (board.Number(next) == number && !group.members.Has(next)) group.Add(next, level);
            }
        }
    }

    bool Merges(const Group& group) const { return group.size > game.settings.numberToMerge; }

    // The group's tiles leave, farthest layer first, each into the first neighbour that still
    // shows the group's number; the receiving tile stays.
    void Leave(const Group& group) {
        const int receiving = group.cells[0];
        const int number = board.Number(receiving);
        Tell({StoryKind::Group, Short(receiving), -1, number, group.size});
        for (int layer = group.farthest; layer > 0; --layer) {
            for (int i = 0; i < group.size; ++i) {
                if (group.distance[static_cast<std::size_t>(i)] != layer) continue;
                const int cell = group.cells[static_cast<std::size_t>(i)];
                Tell({StoryKind::Leave, Short(cell), Short(Target(cell, number)), number, layer});
                board.SetNumber(cell, 0);
            }
        }
    }

    int Target(int cell, int number) const {
        for (int k = 0; k < board.NeighbourCount(cell); ++k)
            if (const int next = board.Neighbour(cell, k); board.Number(next) == number) return next;
        return -1;  // never: a nearer layer still shows the number
    }

    void ScoreMerge(int receiving, int size) {
        float multiplier = 1.0f;
        for (int i = 0; i < size; ++i)
            if (i % kComboGroupSize == kComboGroupSize - 1) multiplier += 1.0f;
        const int points = Points(size, multiplier);
        Tell({StoryKind::Score, Short(receiving), -1, static_cast<int>(multiplier), size, points});
        AddPoints(points);
        ++result.merges;
    }

    // The tap raises its tile; while the tile completes a group, the group flies in and the tile
    // rises again.
    void Chain(int origin) {
        for (;;) {
            Raise(origin);
            Group group;
            FindGroup(origin, group);
            if (!Merges(group)) break;
            Leave(group);
            ScoreMerge(origin, group.size);
            ++result.chainMerges;
        }
        if (result.chainMerges > 0) Tell({StoryKind::ChainEnd, Short(origin), -1, 0, result.chainMerges});
    }

    void Lose() {
        game.lost = true;
        game.score = 0;
        result.lost = true;
        Tell({StoryKind::Lost});
    }

    // Gravity and the merges after falls until nothing falls, the refill, and again after each
    // removal of the tiles grown too small.
    void SettleBoard() {
        do {
            CellList landed;
            for (int count = Gravity(landed); count > 0; count = Gravity(landed)) MergeAfterFalls(landed, count);
            Refill();
            Tell({StoryKind::Settled});
        } while (Eliminate());
    }

    // Every tile drops as far as its column allows, bottom row first; returns how many fell,
    // with the cells they landed in.
    int Gravity(CellList& landed) {
        game.listedInRows = true;
        Tell({StoryKind::Gravity});
        int count = 0;
        // Held apart: the compiler cannot tell that writing a cell leaves the board's size alone.
        const int width = board.Width(), size = board.Size();
        for (int cell = width; cell < size; ++cell) {
            if (board.Number(cell) == 0) continue;
            int landing = cell;
            while (landing >= width && board.Number(landing - width) == 0) landing -= width;
            if (landing == cell) continue;
            board.SetNumber(landing, board.Number(cell));
            board.SetNumber(cell, 0);
            Tell({StoryKind::Fall, Short(cell), Short(landing)});
            landed[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(landing);
        }
        return count;
    }

    // Every group a landed tile completes merges into that tile at once; then the raised tiles
    // are checked the same way, until none completes a group.
    void MergeAfterFalls(CellList& cells, int count) {
        while (count > 0) {
            CellSet visited;
            CellList receiving;
            std::array<int, Board::kMaxCells> sizes;
            int merging = 0;
            for (int i = 0; i < count; ++i) {
                const int cell = cells[static_cast<std::size_t>(i)];
                if (visited.Has(cell)) continue;
                Group group;
                FindGroup(cell, group);
                for (int m = 0; m < group.size; ++m) visited.Put(group.cells[static_cast<std::size_t>(m)]);
                if (!Merges(group)) continue;
                Leave(group);
                receiving[static_cast<std::size_t>(merging)] = static_cast<std::uint8_t>(cell);
                sizes[static_cast<std::size_t>(merging++)] = group.size;
            }
            for (int i = 0; i < merging; ++i) {
                Raise(receiving[static_cast<std::size_t>(i)]);
                ScoreMerge(receiving[static_cast<std::size_t>(i)], sizes[static_cast<std::size_t>(i)]);
            }
            cells = receiving;
            count = merging;
        }
    }

    // Each empty cell, in the board's list order, gets a number from the refill range of the
    // tiles in play, the ones just dropped in included.
    void Refill() {
        RefillOdds odds(board, game.settings.maxNumberSpawnSubtractor);
        for (int cell = 0, size = board.Size(); cell < size; ++cell) {
            if (board.Number(cell) != 0) continue;
            game.highestKnown = odds.Highest();
            const int number = odds.Range().Draw(game.random, odds.SmallestShare()) + 1;
            board.SetNumber(cell, number);
            odds.Add(board, number);
            Tell({StoryKind::Refill, Short(cell), -1, number});
        }
    }

    // Removes every tile at or below the refill range; true when there was one.
    bool Eliminate() {
        const int highest = board.Highest();
        game.highestKnown = highest;
        const int low = RefillRange::From(highest, game.settings.maxNumberSpawnSubtractor).low;
        int count = 0;
        for (int cell = 0, size = board.Size(); cell < size; ++cell)
            if (board.Number(cell) != 0 && board.Number(cell) <= low) ++count;
        if (count == 0) return false;
        Tell({StoryKind::Eliminate, -1, -1, low, count});
        for (int cell = 0; cell < board.Size(); ++cell) {
            if (board.Number(cell) == 0 || board.Number(cell) > low) continue;
            Tell({StoryKind::Remove, Short(cell)});
            board.SetNumber(cell, 0);
        }
        ++result.eliminations;
        return true;
    }

    // The first tutorial board's emptied cells take 6s; gravity waits for the tutorial's end.
    void FillTutorialBoard() {
        Board::Order order{};
        const int size = board.ListOrder(order);
        for (int i = 0; i < size; ++i) {
            const int cell = order[static_cast<std::size_t>(i)];
            if (board.Number(cell) != 0) continue;
            board.SetNumber(cell, kTutorialRefill);
            Tell({StoryKind::Refill, Short(cell), -1, kTutorialRefill});
        }
        game.highestKnown = board.Highest();
        game.stage = Stage::SecondTutorialBoard;
        Tell({StoryKind::Tutorial, -1, -1, static_cast<int>(game.stage)});
        Tell({StoryKind::Settled});
    }

    void EndTutorial() {
        game.stage = Stage::Done;
        Tell({StoryKind::Tutorial, -1, -1, static_cast<int>(game.stage)});
        game.StartFresh(story);
        Tell({StoryKind::Settled});
    }

    Game& game;
    Board& board;
    Story* story;
    TurnResult result;
};

// A number as the refill gives it, from the tiles now in play; the rules learn the highest.
int Game::DrawRefillNumber() {
    const RefillOdds odds(cells, settings.maxNumberSpawnSubtractor);
    highestKnown = odds.Highest();
    return odds.Range().Draw(random, odds.SmallestShare()) + 1;
}

void Game::StartTutorial() {
    cells = Board(2, 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            cells.SetNumber(cells.IndexOf({column, 1 - row}), kFirstTutorialBoard[row][column]);
    tapsLeft = kTutorialTaps;
    highestKnown = cells.Highest();
    stage = Stage::FirstTutorialBoard;
    lost = false;
    listedInRows = false;
}

void Game::StartFresh(Story* story) {
    if (cells.Width() == settings.width && cells.Height() == settings.height) cells.Clear();
    else cells = Board(settings.width, settings.height);
    Board::Order order{};
    const int size = cells.ListOrder(order);
    if (story) story->Tell({StoryKind::NewBoard, -1, -1, kFreshTaps, size});
    for (int i = 0; i < size; ++i) {
        const int cell = order[static_cast<std::size_t>(i)];
        cells.SetNumber(cell, random.Range(0, kFreshHighest) + 1);
        if (story) story->Tell({StoryKind::Refill, static_cast<std::int16_t>(cell), -1, cells.Number(cell)});
    }
    tapsLeft = kFreshTaps;
    highestKnown = kFreshHighest;
    lost = false;
    listedInRows = false;
}

Board Game::Placed(std::span<const PlacedTile> tiles) const {
    Board placed(settings.width, settings.height);
    for (const PlacedTile& tile : tiles)
        if (placed.Contains(tile.cell) && placed.Number(placed.IndexOf(tile.cell)) == 0 && tile.number >= 1)
            placed.SetNumber(placed.IndexOf(tile.cell), tile.number);
    return placed;
}

bool Game::Restorable(std::span<const PlacedTile> tiles) const {
    const Board placed = Placed(tiles);
    int first = 0;
    for (int cell = 0; cell < placed.Size(); ++cell) {
        const int number = placed.Number(cell);
        if (number == 0) continue;
        if (first == 0) first = number;
        else if (number != first) return true;
    }
    return false;
}

void Game::Restore(std::span<const PlacedTile> tiles, int taps) {
    cells = Placed(tiles);
    tapsLeft = taps > 0 ? taps : 0;
    lost = tapsLeft == 0;
    if (lost) score = 0;
    listedInRows = false;
    Board::Order order{};
    const int size = cells.ListOrder(order);
    for (int i = 0; i < size; ++i)
        if (const int cell = order[static_cast<std::size_t>(i)]; cells.Number(cell) == 0)
            cells.SetNumber(cell, DrawRefillNumber());
    // Play begins: a restored board's numbers are known already, and reaching them earns nothing.
    if (!lost) highestKnown = std::max(kFreshHighest, cells.Highest());
}

Refusal Game::Check(Cell cell) const {
    if (!cells.Contains(cell) || cells.Number(cells.IndexOf(cell)) == 0) return Refusal::NotATile;
    const int number = cells.Number(cells.IndexOf(cell));
    if (number == cells.Highest()) return Refusal::HighestNumber;
    if (stage != Stage::Done)
        for (int forbidden : kTutorialForbidden)
            if (number == forbidden) return Refusal::TutorialForbidden;
    return tapsLeft <= 0 ? Refusal::NoTaps : Refusal::None;
}

TurnResult Game::Play(Cell cell, Story* story) {
    if (story) story->Clear();
    TurnResult result;
    result.refusal = Check(cell);
    if (!result.Accepted()) return result;
    return Turn(*this, story).Play(cells.IndexOf(cell));
}

void Game::SetScores(int newScore, int newBest) {
    score = newScore;
    bestScore = newBest;
}

}  // namespace game::rules
