#include "app/simulate/TapTrial.h"

#include "game/util/SaturatingMath.h"

namespace chainup::simulate {

void TryEachTap(const game::rules::Game& game, const std::vector<game::rules::Cell>& cells,
                std::vector<TapOutcome>& outcomes) {
    outcomes.clear();
    for (const game::rules::Cell& cell : cells) {
        game::rules::Game copy = game;
        const game::rules::TurnResult turn = copy.Play(cell);
        // What the score reached in the turn, before a loss cleared it.
        const int gain = game::SaturatingAdd(game.Score(), turn.points) - game.Score();
        outcomes.push_back({turn.merges, gain, copy.TapsLeft(), copy.Lost()});
    }
}

}  // namespace chainup::simulate
