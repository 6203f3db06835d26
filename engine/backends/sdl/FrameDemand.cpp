/*
 * Decides whether a frame is due now; an unset wake-up time does not count.
 */
#include "engine/backends/sdl/FrameDemand.h"

namespace engine {

bool FrameDemand::Busy() const {
    return changingEveryFrame || eventsArrived || (secondsToWakeUp && *secondsToWakeUp <= 0);
}

}  // namespace engine
