/*
 * Reads the lent clock afresh on each call, or zero without one.
 */
#include "engine/time/Time.h"

namespace engine {

double Time::time() { return clock_ ? clock_->time : 0.0; }
float Time::deltaTime() { return clock_ ? clock_->deltaTime : 0.0f; }
long long Time::frameCount() { return clock_ ? clock_->frameCount : 0; }

}  // namespace engine
