/*
 * Works out which numbers refill tiles may take and draws one at random, redrawing some of the
 * lowest.
 */
#include "game/tiles/RefillRange.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace game {

namespace {
constexpr int kSmallestTop = 3;
}

// With highest 11 and subtractor 2, top is 9 and low is 3.
RefillRange RefillRange::From(int highestInPlay, int subtractor) {
    const int top = std::max(highestInPlay - subtractor, kSmallestTop);
    return {top, (top - kSmallestTop) / 2};
}

int RefillRange::Draw(float smallestShare) const {
    int r = engine::Random::Range(low, top);
    while (r == low && engine::Random::Value() < smallestShare) r = engine::Random::Range(low, top);
    return r;
}

}  // namespace game
