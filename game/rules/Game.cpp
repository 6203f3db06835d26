#include "game/rules/Game.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/rules/RefillRange.h"
#include "game/util/SaturatingMath.h"

namespace game::rules {

namespace {

constexpr int kBonusCount = 100;       // a new highest number scores as a merge of this many
constexpr int kComboGroupSize = 3;     // every third tile of a group adds one to the multiplier
constexpr int kTutorialRefill = 6;     // the second tutorial board's new tiles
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

// A merge group: its cells in the order found, each with its distance from the receiving cell
// (the first cell).
struct Group {
    std::array<std::uint8_t, Board::kMaxCells> cells{};
    std::array<std::uint8_t, Board::kMaxCells> distance{};
    std::array<bool, Board::kMaxCells> member{};
    int size = 0;
    int farthest = 0;

    void Add(int cell, int level) {
        cells[static_cast<std::size_t>(size)] = static_cast<std::uint8_t>(cell);
        distance[static_cast<std::size_t>(size)] = static_cast<std::uint8_t>(level);
        member[static_cast<std::size_t>(cell)] = true;
        farthest = level > farthest ? level : farthest;
        ++size;
    }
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
        game.score = SaturatingAdd(game.score, points);
        if (game.bestScore < game.score) game.bestScore = game.score;
    }

    // The connected cells showing the number of `origin`, level by level, each level searched
    // from every cell found before it, in the order found.
    void FindGroup(int origin, Group& group) const {
        const int number = board.Number(origin);
        group.Add(origin, 0);
        bool found = true;
        for (int level = 1; found; ++level) {
            found = false;
            const int known = group.size;
            for (int i = 0; i < known; ++i) {
                const int cell = group.cells[static_cast<std::size_t>(i)];
                for (int k = 0; k < board.NeighbourCount(cell); ++k) {
                    const int next = board.Neighbour(cell, k);
                    if (board.Number(next) != number || group.member[static_cast<std::size_t>(next)]) continue;
                    group.Add(next, level);
                    found = true;
                }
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
            std::array<std::uint8_t, Board::kMaxCells> landed{};
            for (int count = Gravity(landed); count > 0; count = Gravity(landed)) MergeAfterFalls(landed, count);
            Refill();
            Tell({StoryKind::Settled});
        } while (Eliminate());
    }

    // Every tile drops as far as its column allows, bottom row first; returns how many fell,
    // with the cells they landed in.
    int Gravity(std::array<std::uint8_t, Board::kMaxCells>& landed) {
        game.listedInRows = true;
        Tell({StoryKind::Gravity});
        int count = 0;
        for (int cell = 0; cell < board.Size(); ++cell) {
            if (board.Number(cell) == 0) continue;
            int landing = cell;
            while (landing >= board.Width() && board.Number(landing - board.Width()) == 0) landing -= board.Width();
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
    void MergeAfterFalls(std::array<std::uint8_t, Board::kMaxCells>& cells, int count) {
        while (count > 0) {
            std::array<bool, Board::kMaxCells> visited{};
            std::array<std::uint8_t, Board::kMaxCells> receiving{};
            std::array<int, Board::kMaxCells> sizes{};
            int merging = 0;
            for (int i = 0; i < count; ++i) {
                const int cell = cells[static_cast<std::size_t>(i)];
                if (visited[static_cast<std::size_t>(cell)]) continue;
                Group group;
                FindGroup(cell, group);
                for (int m = 0; m < group.size; ++m) visited[group.cells[static_cast<std::size_t>(m)]] = true;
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
        for (int cell = 0; cell < board.Size(); ++cell) {
            if (board.Number(cell) != 0) continue;
            const int number = game.DrawRefillNumber();
            board.SetNumber(cell, number);
            Tell({StoryKind::Refill, Short(cell), -1, number});
        }
    }

    // Removes every tile at or below the refill range; true when there was one.
    bool Eliminate() {
        const int highest = board.Highest();
        game.highestKnown = highest;
        const int low = RefillRange::From(highest, game.settings.maxNumberSpawnSubtractor).low;
        int count = 0;
        for (int cell = 0; cell < board.Size(); ++cell)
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
    const int highest = cells.Highest();
    highestKnown = highest;
    const RefillRange range = RefillRange::From(highest, settings.maxNumberSpawnSubtractor);
    int tiles = 0, smallest = 0;
    for (int cell = 0; cell < cells.Size(); ++cell) {
        const int number = cells.Number(cell);
        if (number == 0) continue;
        ++tiles;
        if (number == range.low + 1) ++smallest;
    }
    const float share = tiles == 0 ? 0.0f : static_cast<float>(smallest) / static_cast<float>(tiles);
    return range.Draw(random, share) + 1;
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
    cells = Board(settings.width, settings.height);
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
