#include "app/display/WindowReplay.h"

#include <cstddef>
#include <iostream>
#include <memory>

#include "app/GameSession.h"
#include "app/display/RealDisplay.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/scene/GameScene.h"

namespace chainup {

namespace {

constexpr float kLookSeconds = 0.8f;  // on the settled board before the next tap
constexpr float kPollSeconds = 0.1f;  // while the board is still moving

// Taps the next cell once the board has stood settled for a moment. It keeps one delayed call
// pending, which also wakes the window's loop from its sleep on a still board; the call is no
// longer pending while it runs, so the scene reads as idle then.
class TapFeeder {
public:
    TapFeeder(engine::Scene& scene, const std::vector<simulate::Cell>& taps)
        : scene_(scene), taps_(taps), owner_(scene.CreateGameObject("ReplayTaps")) {
        owner_.MarkPersistent();
    }

    void Start() { Schedule(kLookSeconds); }

private:
    void Schedule(float seconds) {
        scene_.delayedCalls().Schedule(owner_.Handle(), "NextTap", seconds, [this] { Step(); });
    }

    void Step() {
        if (!GameSession::Settled(scene_)) {
            settledSince_ = -1;
            Schedule(kPollSeconds);
            return;
        }
        const double now = scene_.clock().time;
        if (settledSince_ < 0) settledSince_ = now;
        if (now - settledSince_ < kLookSeconds) {
            Schedule(kPollSeconds);
            return;
        }
        if (next_ >= taps_.size()) {
            std::cout << "window: done" << std::endl;
            return;
        }
        const simulate::Cell& cell = taps_[next_++];
        std::cout << "window: tap " << cell.column << ' ' << cell.row << std::endl;
        GameSession::TouchCell(cell.column, cell.row);
        settledSince_ = -1;
        Schedule(kPollSeconds);
    }

    engine::Scene& scene_;
    const std::vector<simulate::Cell>& taps_;
    engine::GameObject& owner_;
    std::size_t next_ = 0;
    double settledSince_ = -1;
};

}  // namespace

int PlayTapsInWindow(const std::vector<simulate::Cell>& taps, const std::function<void()>& prepare) {
    engine::Scene scene;
    engine::SdlPlatform platform(scene);
    if (!OnARealDisplay()) {
        std::cerr << "chainup: no display to open the window on (is DISPLAY set?); "
                     "replay --headless or --offscreen run without one\n";
        return 1;
    }
    prepare();
    game::scene::BuildGameScene(scene);
    TapFeeder feeder(scene, taps);
    feeder.Start();
    platform.Run();
    return 0;
}

}  // namespace chainup
