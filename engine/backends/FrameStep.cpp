/*
 * Clamps elapsed time to a cap: 3 s gives 0.25, or 2 after a still sleep with an event 2 s away.
 */
#include "engine/backends/FrameStep.h"

#include <algorithm>

namespace engine {

double FrameStepSeconds(double elapsedSeconds, bool afterStillSleep, std::optional<double> secondsToNextEvent) {
    double cap = kMaxFrameSeconds;
    if (afterStillSleep && secondsToNextEvent) cap = std::max(cap, *secondsToNextEvent);
    return std::clamp(elapsedSeconds, 0.0, cap);
}

}  // namespace engine
