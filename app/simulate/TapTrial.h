#pragma once
// Plays a candidate tap on a copy of the game's rules and reports what its whole turn did (the
// chain, the falls and their merges, the refills, the stars landed). The copy is a plain value:
// the original is untouched and nothing is shared, so trying every tap of a board costs a few
// microseconds.
#include <vector>

#include "game/rules/Game.h"

namespace chainup::simulate {

struct TapOutcome {
    int merges = 0;
    int scoreGain = 0;
    int tapsLeft = 0;
    bool lost = false;
};

// One outcome per cell, in order; fills `outcomes`, reusing its room.
void TryEachTap(const game::rules::Game& game, const std::vector<game::rules::Cell>& cells,
                std::vector<TapOutcome>& outcomes);

}  // namespace chainup::simulate
