/*
 * Decides which tile a simulated player taps. Choose lists the legal cells, then picks by the kind
 * of policy: a random draw, a ranking or softmax draw over the outcomes TryEachTap reports, or
 * random playouts on copies of the game. Chance comes from one state seeded in the constructor, so
 * the same seed and the same sequence of games give the same choices. The scratch vectors are
 * members refilled by each call that uses them, with positions matching cells_.
 */
#include "app/simulate/Policy.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>

#include "app/simulate/SplitMix.h"
#include "app/simulate/TapTrial.h"

namespace chainup::simulate {

namespace {

constexpr std::uint64_t kPolicyStream = 0x5851f42d4c957f2dULL;
// How far past its candidate a playout looks: far enough to see the next refills and chains, near
// enough that the guessed refills still say something.
constexpr int kPlayoutHorizon = 8;

// Larger is better.
std::tuple<int, int, int, int> Rank(PolicyKind kind, const TapOutcome& outcome) {
    // Tuples compare from the left, so a later entry matters only when the earlier ones tie: 3
    // merges with a gain of 10 beat 2 merges with a gain of 500.
    if (kind == PolicyKind::Greedy) return {outcome.merges, outcome.scoreGain, 0, 0};
    // Surviving comes first, so a losing tap is chosen only when each candidate loses.
    return {outcome.lost ? 0 : 1, outcome.tapsLeft, outcome.scoreGain, outcome.merges};
}

template <class Number>
std::optional<Number> Parameter(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "0.5x" is refused, not read as 0.5.
    if (text.empty() || error != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PolicyChoice> PolicyFromName(std::string_view name) {
    if (name == "random") return PolicyKind::Random;
    if (name == "greedy") return PolicyKind::Greedy;
    if (name == "lookahead") return PolicyKind::Lookahead;
    if (name.starts_with("softmax:")) {
        const auto t = Parameter<double>(name.substr(8));
        // Text such as "nan" parses as a double but fails these comparisons, so it falls through
        // to nullopt.
        if (t && *t >= 0 && *t <= kMaxTemperature) return PolicyChoice(PolicyKind::Softmax, *t);
    }
    if (name.starts_with("rollouts:")) {
        const auto n = Parameter<int>(name.substr(9));
        if (n && *n >= 1 && *n <= kMaxPlayouts) return PolicyChoice(PolicyKind::Rollouts, 0, *n);
    }
    return std::nullopt;
}

std::string NameOf(const PolicyChoice& choice) {
    switch (choice.kind) {
        case PolicyKind::Random: return "random";
        case PolicyKind::Greedy: return "greedy";
        case PolicyKind::Lookahead: return "lookahead";
        case PolicyKind::Softmax: {
            // The shortest form that reads back as the same double takes at most 24 characters.
            // to_chars writes no terminating zero, hence the string built from both ends.
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text, choice.temperature).ptr;
            return "softmax:" + std::string(text, end);
        }
        case PolicyKind::Rollouts: return "rollouts:" + std::to_string(choice.playouts);
    }
    return "random";
}

std::vector<Cell> LegalTaps(const Board& board) {
    int highest = 0;
    for (const auto& row : board)
        for (int number : row) highest = std::max(highest, number);
    std::vector<Cell> cells;
    const int height = static_cast<int>(board.size());
    for (int row = 0; row < height; ++row) {
        // Row 0 is the last row stored: with 5 rows, row 0 reads board[4].
        const auto& numbers = board[height - 1 - row];
        for (int column = 0; column < static_cast<int>(numbers.size()); ++column)
            if (numbers[column] != 0 && numbers[column] != highest) cells.push_back({column, row});
    }
    return cells;
}

// Refills the caller's vector to reuse its memory. The scan order is the one LegalTap counts in.
void LegalTaps(const game::rules::Board& board, std::vector<Cell>& cells) {
    cells.clear();
    const int highest = board.Highest();
    // Row by row, so that no cell's place needs a division.
    for (int row = 0, index = 0; row < board.Height(); ++row)
        for (int column = 0; column < board.Width(); ++column, ++index)
            if (const int number = board.Number(index); number != 0 && number != highest)
                cells.push_back({column, row});
}

// Tiles showing the highest number cannot be tapped, so the count needs no scan. It has to agree
// with the test in LegalTap.
int LegalTapCount(const game::rules::Board& board) { return board.Tiles() - board.TilesShowingHighest(); }

Cell LegalTap(const game::rules::Board& board, int k) {
    const int highest = board.Highest();
    // The row has no upper bound, so k must lie from 0 to LegalTapCount - 1. k drops only at legal
    // cells, as the tests before it cut the condition short: k = 2 returns the third one.
    for (int row = 0, index = 0;; ++row)
        for (int column = 0; column < board.Width(); ++column, ++index)
            if (const int number = board.Number(index); number != 0 && number != highest && k-- == 0)
                return {column, row};
}

void SoftmaxWorths(const std::vector<TapOutcome>& outcomes, std::vector<double>& worths) {
    int bestScore = 0;
    for (const TapOutcome& outcome : outcomes) bestScore = std::max(bestScore, outcome.scoreGain);
    worths.clear();
    // A gain that is not negative adds less than 1, so score only separates taps with equal
    // merges. With 2 merges each and gains of 30 and 90, the worths are about 2.33 and 2.99.
    for (const TapOutcome& outcome : outcomes)
        worths.push_back(outcome.merges + static_cast<double>(outcome.scoreGain) / (bestScore + 1.0));
}

void SoftmaxProbabilities(const std::vector<double>& worths, double temperature, std::vector<double>& probabilities) {
    // Cleared before worths is read, so the two must be different vectors.
    probabilities.clear();
    if (worths.empty()) return;
    const double best = *std::max_element(worths.begin(), worths.end());
    double total = 0;
    for (double worth : worths) {
        // Relative to the best, so no exponent overflows however cold the player.
        const double weight = temperature > 0 ? std::exp((worth - best) / temperature) : (worth == best ? 1.0 : 0.0);
        probabilities.push_back(weight);
        total += weight;
    }
    // The best worth has weight 1, so total is at least 1. Worths of 2 and 1 at temperature 1
    // weigh 1 and 0.368, giving about 0.73 and 0.27; at temperature 0 the best ones share
    // everything equally.
    for (double& p : probabilities) p /= total;
}

// The XOR keeps the policy's draws from starting at the same state as a generator given the bare
// seed.
Policy::Policy(const PolicyChoice& choice, std::uint64_t seed) : choice_(choice), state_(seed ^ kPolicyStream) {}

// bound must not be 0. For 10, the largest 64-bit value ends in 5, so the top few draws are
// redrawn; otherwise the low remainders would come up slightly more often.
std::size_t Policy::Below(std::size_t bound) {
    // Rejection keeps every index equally likely.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
    std::uint64_t draw = 0;
    do draw = SplitMix(state_);
    while (draw >= limit);
    return static_cast<std::size_t>(draw % bound);
}

// The top 53 bits fit a double exactly, so the result is at least 0 and stays below 1.
double Policy::Uniform() { return static_cast<double>(SplitMix(state_) >> 11) * 0x1.0p-53; }

std::size_t Policy::Softmax() {
    SoftmaxWorths(outcomes_, weights_);
    SoftmaxProbabilities(weights_, choice_.temperature, probabilities_);
    double draw = Uniform();
    for (std::size_t i = 0; i < probabilities_.size(); ++i) {
        // Shares of 0.2, 0.5 and 0.3 with a draw of 0.6 leave 0.4 after the first, which falls in
        // the second. A share of 0 cannot be hit here.
        if (draw < probabilities_[i]) return i;
        draw -= probabilities_[i];
    }
    // Rounding left the draw past the last share: the last candidate with any weight takes it.
    std::size_t last = probabilities_.size() - 1;
    while (last > 0 && probabilities_[last] == 0) --last;
    return last;
}

// Plays random taps on the copy, changing it, and returns the taps survived plus those left if the
// game is still alive. Losing on the fourth tap gives 3; surviving 8 with 5 left gives 13.
double Policy::Playout(game::rules::Game& copy) {
    double survived = 0;
    for (int tap = 0; tap < kPlayoutHorizon && !copy.Lost(); ++tap) {
        // A random tap needs only its place among the legal ones: no list of them.
        const int legal = LegalTapCount(copy.board());
        // Stops before Below would be asked for a bound of 0; the taps left are not added in this
        // case.
        if (legal == 0) return survived;
        copy.Play(LegalTap(copy.board(), static_cast<int>(Below(static_cast<std::size_t>(legal)))));
        if (!copy.Lost()) survived += 1;
    }
    return copy.Lost() ? survived : survived + copy.TapsLeft();
}

std::size_t Policy::Rollouts(const game::rules::Game& game) {
    const std::size_t count = cells_.size();
    weights_.assign(count, 0.0);
    playoutRuns_.assign(count, 0);
    // At least one playout per candidate, so no mean below divides by 0. Turns go round: 10
    // playouts over 4 candidates give 3, 3, 2 and 2 runs, which is why means are compared, not
    // sums.
    for (int playout = 0; playout < std::max(choice_.playouts, static_cast<int>(count)); ++playout) {
        const std::size_t candidate = static_cast<std::size_t>(playout) % count;
        game::rules::Game copy = game;
        // Reseeded before the tap, so the playout draws from the policy's own stream instead of
        // following the random state copied from the game.
        copy.ReseedRandom(SplitMix(state_));
        copy.Play(cells_[candidate]);
        weights_[candidate] += copy.Lost() ? 0.0 : 1.0 + Playout(copy);
        ++playoutRuns_[candidate];
    }
    double best = -1;
    std::size_t chosen = 0, tied = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double mean = weights_[i] / playoutRuns_[i];
        // A better mean restarts the count of ties. A second equal one then takes over with chance
        // 1/2 and a third with 1/3, leaving each 1/3.
        if (mean > best) best = mean, chosen = i, tied = 1;
        // Reservoir choice among the tied: each equally likely, in one pass.
        else if (mean == best && Below(++tied) == 0) chosen = i;
    }
    return chosen;
}

std::optional<Cell> Policy::Choose(const game::rules::Game& game) {
    LegalTaps(game.board(), cells_);
    // The branches below rely on at least one cell: they take remainders by the count or read the
    // first outcome.
    if (cells_.empty()) return std::nullopt;
    switch (choice_.kind) {
        case PolicyKind::Random: return cells_[Below(cells_.size())];
        case PolicyKind::Rollouts: return cells_[Rollouts(game)];
        case PolicyKind::Softmax: TryEachTap(game, cells_, outcomes_); return cells_[Softmax()];
        case PolicyKind::Greedy:
        case PolicyKind::Lookahead: break;
    }
    TryEachTap(game, cells_, outcomes_);
    std::size_t best = 0;
    for (std::size_t i = 1; i < outcomes_.size(); ++i)
        if (Rank(choice_.kind, outcomes_[i]) > Rank(choice_.kind, outcomes_[best])) best = i;
    return cells_[best];
}

}  // namespace chainup::simulate
