#pragma once
// The headless backend's virtual clock. Each frame lasts a fixed step (1/60 s by default); in
// jump mode a frame instead lasts until the scene's next pending wake-up (a sequence's wait,
// a tween's end, a delayed call), so long waits cost one frame. While something waits frame by
// frame, jump mode keeps the fixed step, never passing a wake-up.
#include "engine/scene/Scene.h"

namespace engine {

class HeadlessClock {
public:
    static constexpr double kDefaultStep = 1.0 / 60.0;

    explicit HeadlessClock(double fixedStep = kDefaultStep) : fixedStep_(fixedStep) {}

    void SetJumpMode(bool jump) { jump_ = jump; }
    bool jumpMode() const { return jump_; }
    double fixedStep() const { return fixedStep_; }

    // The duration of the next frame of the scene.
    double NextStep(const Scene& scene) const;

private:
    double fixedStep_;
    bool jump_ = false;
};

}  // namespace engine
