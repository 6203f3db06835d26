#pragma once
// The player models a simulated game is played by. Each picks one legal tap (a tile that is not
// the highest number in play) for the board as it stands:
//   random     uniformly among the legal taps: a careless player;
//   greedy     the tap whose turn merges most, then scores most: a sensible player;
//   lookahead  the tap whose whole aftermath (stars landed, refill, removals) leaves the game
//              alive with the most taps left, then the most points: a careful player.
// Greedy and lookahead judge each candidate by playing it on a copy of the rules (TapTrial.h).
// Ties go to the first candidate, bottom row first, left to right, so a game replays exactly.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/GameDump.h"
#include "app/simulate/TapTrial.h"
#include "game/rules/Game.h"

namespace chainup::simulate {

enum class PolicyKind { Random, Greedy, Lookahead };

std::optional<PolicyKind> PolicyFromName(std::string_view name);
std::string_view NameOf(PolicyKind kind);

// Column from the left, row from the bottom, as GameSession::Tap takes them.
using Cell = game::rules::Cell;

// The tiles a tap is not refused on once the tutorial is done, bottom row first, each row left
// to right: of a board read back from the scene, and of the rules' own.
std::vector<Cell> LegalTaps(const Board& board);
void LegalTaps(const game::rules::Board& board, std::vector<Cell>& cells);

class Policy {
public:
    // The seed drives only the random policy's own draws, never the game's generator.
    Policy(PolicyKind kind, std::uint64_t seed);

    // The next tap, or none when no tile can be tapped.
    std::optional<Cell> Choose(const game::rules::Game& game);

private:
    std::size_t Below(std::size_t bound);

    PolicyKind kind_;
    std::uint64_t state_;
    std::vector<Cell> cells_;  // room reused from tap to tap
    std::vector<TapOutcome> outcomes_;
};

}  // namespace chainup::simulate
