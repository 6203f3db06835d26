/*
 * Picks the length of the next virtual frame from the fixed step and the scene's next wake-up.
 */
#include "engine/backends/headless/HeadlessClock.h"

#include <algorithm>

namespace engine {

double HeadlessClock::NextStep(const Scene& scene) const {
    if (!jump_) return fixedStep_;
    const auto wake = scene.NextWakeUp();
    if (!wake) return fixedStep_;
    // An overdue wake-up gives a step of 0, never a negative one.
    const double untilWake = std::max(0.0, *wake - scene.clock().time);
    return scene.HasFrameWaiters() ? std::min(fixedStep_, untilWake) : untilWake;
}

}  // namespace engine
