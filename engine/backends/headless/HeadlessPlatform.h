#pragma once
// Runs a scene without a window: frames advance on a virtual clock, input arrives only as
// queued events, nothing is drawn. Every run of frames stops early, between two frames, once a
// quit signal has arrived (see QuitSignals); the owner then quits the scene.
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
    // Runs frames until the condition holds; false if `maxSeconds` of game time pass first or a
    // quit signal stops the run.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);
    // A quit signal has arrived: runs of frames end at once.
    static bool QuitRequested();

    void Pause(bool paused) { scene_.SendApplicationPause(paused); }
    void Quit() { scene_.SendApplicationQuit(); }

private:
    Scene& scene_;
    HeadlessClock clock_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
