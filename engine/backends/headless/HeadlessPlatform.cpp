/*
 * Drives a scene with frame lengths from the virtual clock, while a hook processes input at the
 * start of each frame. The run methods loop until a count, a time or a condition is met, and test
 * QuitRequested between frames.
 */
#include "engine/backends/headless/HeadlessPlatform.h"

#include "engine/backends/QuitSignals.h"
#include "engine/input/Input.h"
#include "engine/time/Application.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(Scene& scene, HeadlessClock clock) : scene_(scene), clock_(clock) {
    Application::ForgetRequests();
    // The scene may outlive the platform: the hook then does nothing.
    scene_.AddFrameStartHook([alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) Input::ProcessFrame();
    });
}

void HeadlessPlatform::Frame() { scene_.RunFrame(clock_.NextStep(scene_)); }

void HeadlessPlatform::RunFrames(int count) {
    for (int i = 0; i < count && !QuitRequested(); ++i) Frame();
}

void HeadlessPlatform::RunFor(double seconds) {
    // The 1e-9 s of slack keeps rounding in the summed clock from adding one more tiny frame.
    const double end = scene_.clock().time + seconds - 1e-9;
    while (scene_.clock().time < end && !QuitRequested()) {
        const double step = clock_.NextStep(scene_);
        // The last step is cut to end on time: RunFor(0.04) at 1/60 s runs two full steps and one
        // of about 0.0067 s.
        scene_.RunFrame(std::min(step, end + 1e-9 - scene_.clock().time));
    }
}

bool HeadlessPlatform::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double end = scene_.clock().time + maxSeconds;
    while (!condition()) {
        // Tested after the condition, so one that comes true in the last frame still counts.
        if (scene_.clock().time >= end || QuitRequested()) return false;
        Frame();
    }
    return true;
}

bool HeadlessPlatform::QuitRequested() { return QuitSignals::Received() || Application::quitRequested(); }

}  // namespace engine
