/*
 * Turns the highest number in play into the span a refill draws from, then draws from it.
 */
#include "game/rules/RefillRange.h"

#include <algorithm>

namespace game::rules {

namespace {
constexpr int kSmallestTop = 3;
}

RefillRange RefillRange::From(int highestInPlay, int subtractor) {
    const int top = std::max(highestInPlay - subtractor, kSmallestTop);
    // Highest 9 and subtractor 2: top 7, low 2, so refills show 3 to 7.
    return {top, (top - kSmallestTop) / 2};
}

int RefillRange::Draw(RulesRandom& random, float smallestShare) const {
    int r = random.Range(low, top);
    while (r == low && random.Value() < smallestShare) r = random.Range(low, top);
    return r;
}

}  // namespace game::rules
