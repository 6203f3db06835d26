#pragma once
// The numbers a refill may drop in, which climb with the highest number in play: the refill gives
// low + 1 … top, and every tile showing low or less has become too small and is removed. The
// range always holds at least three numbers.
#include "game/rules/RulesRandom.h"

namespace game::rules {

struct RefillRange {
    int top = 3;  // the highest number a refill gives
    int low = 0;  // one below the smallest number a refill gives

    static RefillRange From(int highestInPlay, int subtractor);

    // A zero-based number (what Tile::InitMaterial takes) in [low, top). The smallest number is
    // drawn again with probability smallestShare, its share among the tiles in play, so the more
    // common it already is, the rarer new ones become.
    int Draw(RulesRandom& random, float smallestShare) const;
};

}  // namespace game::rules
