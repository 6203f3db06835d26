/*
 * Compares floats and points within a tolerance, the ordered comparisons falling back on
 * Approximately at the boundary.
 */
#include "game/util/MathHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

bool MathHelper::Approximately(float x, float y) {
    // The floor keeps the tolerance above zero, or the strict test below would call 0 and 0
    // different.
    constexpr float kSmallest = 8 * std::numeric_limits<float>::denorm_min();
    const float tolerance = std::max(1e-6f * std::max(std::fabs(x), std::fabs(y)), kSmallest);
    return std::fabs(y - x) < tolerance;
}

bool MathHelper::MoreOrApproximately(float x, float y) { return x > y || Approximately(x, y); }

bool MathHelper::LessOrApproximately(float x, float y) { return x < y || Approximately(x, y); }

bool MathHelper::CloseEnough(engine::Vector2 a, engine::Vector2 b, float dist) {
    return engine::Vector2::Distance(a, b) < dist;
}

}  // namespace game
