#pragma once
// Runs a scene without a window: frames advance on a virtual clock, input arrives only as
// queued events, nothing is drawn.
#include <algorithm>
#include <functional>
#include <memory>

#include "engine/backends/headless/HeadlessClock.h"
#include "engine/scene/Scene.h"

namespace engine {

class HeadlessPlatform {
public:
    HeadlessPlatform(Scene& scene, HeadlessClock clock = HeadlessClock{});

    HeadlessClock& clock() { return clock_; }
    void Frame();
    void RunFrames(int count);
    // Runs frames until at least `seconds` of game time have passed.
    void RunFor(double seconds);
    // Runs frames until the condition holds; false if `maxSeconds` of game time pass first.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

    void Pause(bool paused) { scene_.SendApplicationPause(paused); }
    void Quit() { scene_.SendApplicationQuit(); }

private:
    Scene& scene_;
    HeadlessClock clock_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
