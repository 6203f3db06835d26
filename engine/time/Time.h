#pragma once
// Read access to the current scene's clock, for game code that asks "what time is it". The
// scene sits above time, so the scene that becomes current lends its clock here.
#include "engine/time/Clock.h"

namespace engine {

class Time {
public:
    static double time();
    static float deltaTime();
    static long long frameCount();

    // The clock read from now on; nullptr (no scene) reads as zero.
    static void UseClock(const Clock* clock) { clock_ = clock; }

private:
    static inline const Clock* clock_ = nullptr;
};

}  // namespace engine
