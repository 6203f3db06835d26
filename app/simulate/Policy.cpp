#include "app/simulate/Policy.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "app/simulate/SplitMix.h"
#include "app/simulate/TapTrial.h"

namespace chainup::simulate {

namespace {

constexpr std::uint64_t kPolicyStream = 0x5851f42d4c957f2dULL;

// Larger is better.
std::tuple<int, int, int, int> Rank(PolicyKind kind, const TapOutcome& outcome) {
    if (kind == PolicyKind::Greedy) return {outcome.merges, outcome.scoreGain, 0, 0};
    return {outcome.lost ? 0 : 1, outcome.tapsLeft, outcome.scoreGain, outcome.merges};
}

}  // namespace

std::optional<PolicyKind> PolicyFromName(std::string_view name) {
    if (name == "random") return PolicyKind::Random;
    if (name == "greedy") return PolicyKind::Greedy;
    if (name == "lookahead") return PolicyKind::Lookahead;
    return std::nullopt;
}

std::string_view NameOf(PolicyKind kind) {
    switch (kind) {
        case PolicyKind::Random: return "random";
        case PolicyKind::Greedy: return "greedy";
        case PolicyKind::Lookahead: return "lookahead";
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
        const auto& numbers = board[height - 1 - row];
        for (int column = 0; column < static_cast<int>(numbers.size()); ++column)
            if (numbers[column] != 0 && numbers[column] != highest) cells.push_back({column, row});
    }
    return cells;
}

void LegalTaps(const game::rules::Board& board, std::vector<Cell>& cells) {
    cells.clear();
    const int highest = board.Highest();
    for (int index = 0; index < board.Size(); ++index)
        if (const int number = board.Number(index); number != 0 && number != highest)
            cells.push_back(board.CellOf(index));
}

Policy::Policy(PolicyKind kind, std::uint64_t seed) : kind_(kind), state_(seed ^ kPolicyStream) {}

std::size_t Policy::Below(std::size_t bound) {
    // Rejection keeps every index equally likely.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
    std::uint64_t draw = 0;
    do draw = SplitMix(state_);
    while (draw >= limit);
    return static_cast<std::size_t>(draw % bound);
}

std::optional<Cell> Policy::Choose(const game::rules::Game& game) {
    LegalTaps(game.board(), cells_);
    if (cells_.empty()) return std::nullopt;
    if (kind_ == PolicyKind::Random) return cells_[Below(cells_.size())];
    TryEachTap(game, cells_, outcomes_);
    std::size_t best = 0;
    for (std::size_t i = 1; i < outcomes_.size(); ++i)
        if (Rank(kind_, outcomes_[i]) > Rank(kind_, outcomes_[best])) best = i;
    return cells_[best];
}

}  // namespace chainup::simulate
