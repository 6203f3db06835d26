#pragma once
// The player models a simulated game is played by. Each picks one legal tap (a tile that is not
// the highest number in play) for the board as it stands:
//   random      uniformly among the legal taps: a careless player;
//   greedy      the tap whose turn merges most, then scores most: a sensible player;
//   lookahead   the tap whose whole aftermath (stars landed, refill, removals) leaves the game
//               alive with the most taps left, then the most points: a careful player;
//   softmax:T   a noisy greedy player: each tap is worth its merges plus its share of the best
//               score on offer (under one merge), and is chosen with probability proportional
//               to exp(worth / T). T = 0 is greedy, a large T is random: T is the skill knob;
//   rollouts:N  a searching player: N random playouts a tap, shared among the candidates, each
//               a few taps past the candidate on a copy whose refills are guessed afresh (the
//               player cannot know them); the candidate that survives longest on average wins.
// The models judge each candidate by playing it on a copy of the rules (TapTrial.h). Greedy and
// lookahead break ties by position (bottom row first, left to right); softmax and rollouts by
// the run's seeded generator. Every game replays exactly from its seed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameDump.h"
#include "app/simulate/TapTrial.h"
#include "game/rules/Game.h"

namespace chainup::simulate {

enum class PolicyKind { Random, Greedy, Lookahead, Softmax, Rollouts };

constexpr double kMaxTemperature = 1e6;
constexpr int kMaxPlayouts = 100'000;

// A model and its skill: the temperature of softmax, the playouts of rollouts.
struct PolicyChoice {
    PolicyChoice(PolicyKind kind = PolicyKind::Random, double temperature = 0,
                 int playouts = 0)  // NOLINT: a kind is a choice
        : kind(kind), temperature(temperature), playouts(playouts) {}
    PolicyKind kind;
    double temperature;
    int playouts;
    bool operator==(const PolicyChoice&) const = default;
};

// "random", "greedy", "lookahead", "softmax:T" (0 <= T <= kMaxTemperature), "rollouts:N"
// (1 <= N <= kMaxPlayouts); none for anything else.
std::optional<PolicyChoice> PolicyFromName(std::string_view name);
// The name PolicyFromName reads back to the same choice.
std::string NameOf(const PolicyChoice& choice);

// Column from the left, row from the bottom, as GameSession::Tap takes them.
using Cell = game::rules::Cell;

// The tiles a tap is not refused on once the tutorial is done, bottom row first, each row left
// to right: of a board read back from the scene, and of the rules' own.
std::vector<Cell> LegalTaps(const Board& board);
void LegalTaps(const game::rules::Board& board, std::vector<Cell>& cells);
// How many legal taps the rules' board has, and the k-th of them (k below that) in the same order.
int LegalTapCount(const game::rules::Board& board);
Cell LegalTap(const game::rules::Board& board, int k);

// The worth softmax gives each outcome: merges, plus the score as a share of the best on offer
// (so any extra merge outweighs any score).
void SoftmaxWorths(const std::vector<TapOutcome>& outcomes, std::vector<double>& worths);
// The probability softmax at temperature T gives each worth; T = 0 shares it among the best.
void SoftmaxProbabilities(const std::vector<double>& worths, double temperature, std::vector<double>& probabilities);

class Policy {
public:
    // The seed drives only the policy's own draws, never the game's generator.
    Policy(const PolicyChoice& choice, std::uint64_t seed);

    // The next tap, or none when no tile can be tapped.
    std::optional<Cell> Choose(const game::rules::Game& game);

private:
    std::size_t Below(std::size_t bound);
    double Uniform();
    std::size_t Softmax();
    std::size_t Rollouts(const game::rules::Game& game);
    // Taps survived by a random playout from the copy, up to the horizon, plus the taps in hand.
    double Playout(game::rules::Game& copy);

    PolicyChoice choice_;
    std::uint64_t state_;
    std::vector<Cell> cells_;  // room reused from tap to tap
    std::vector<TapOutcome> outcomes_;
    std::vector<double> weights_;
    std::vector<double> probabilities_;
    std::vector<int> playoutRuns_;
};

}  // namespace chainup::simulate
