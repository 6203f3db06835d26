/*
 * Computes the easing curves as polynomials in t; a value outside the enum is treated as linear.
 */
#include "engine/tween/Ease.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InQuart: return t * t * t * t;
        // Passes 1 before settling on it: t = 0.5 gives about 1.088.
        case Ease::OutBack: {
            constexpr float kC1 = 1.70158f, kC3 = kC1 + 1;
            const float u = t - 1;
            return 1 + kC3 * u * u * u + kC1 * u * u;
        }
    }
    return t;
}

}  // namespace engine
