#pragma once
// The player models a simulated game is played by. Each picks one legal tap (a tile that is not
// the highest number in play) for the board as it stands:
//   random     uniformly among the legal taps: a careless player;
//   greedy     the tap whose turn merges most, then scores most: a sensible player;
//   lookahead  the tap whose whole aftermath (stars landed, refill, removals) leaves the game
//              alive with the most taps left, then the most points: a careful player.
// Greedy and lookahead judge each candidate by playing it on a copy of the game (TapTrial.h).
// Ties go to the first candidate, bottom row first, left to right, so a game replays exactly.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/GameSession.h"
#include "app/simulate/GameMeasures.h"

namespace chainup::simulate {

enum class PolicyKind { Random, Greedy, Lookahead };

std::optional<PolicyKind> PolicyFromName(std::string_view name);
std::string_view NameOf(PolicyKind kind);

struct Cell {
    int column = 0;  // from the left
    int row = 0;     // from the bottom, as GameSession::Tap takes it
    bool operator==(const Cell&) const = default;
};

// The tiles a tap is not refused on, bottom row first, each row left to right.
std::vector<Cell> LegalTaps(const Board& board);

class Policy {
public:
    // The seed drives only the random policy's own draws, never the game's generator.
    Policy(PolicyKind kind, std::uint64_t seed);

    // The next tap, or none when no tile can be tapped.
    std::optional<Cell> Choose(GameSession& session, const GameMeasures& measures);

private:
    std::size_t Below(std::size_t bound);

    PolicyKind kind_;
    std::uint64_t state_;
};

}  // namespace chainup::simulate
