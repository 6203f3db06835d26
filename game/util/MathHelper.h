#pragma once
// Float comparisons that tolerate rounding, used for board bounds and cell lookups.
#include "engine/math/Vector2.h"

namespace game {

class MathHelper {
public:
    MathHelper() = delete;

    // |y − x| below a millionth of the larger magnitude, or below 8 × the smallest positive float.
    static bool Approximately(float x, float y);
    static bool MoreOrApproximately(float x, float y);
    static bool LessOrApproximately(float x, float y);
    // The points lie strictly closer than `dist`.
    static bool CloseEnough(engine::Vector2 a, engine::Vector2 b, float dist);
};

}  // namespace game
