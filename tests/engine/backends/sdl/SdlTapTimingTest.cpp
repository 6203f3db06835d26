// The tap rule in the desktop window, measured by SDL's event timestamps: presses of each length,
// each after a still board (the loop asleep), with real time between the press and the release
// unlike the press's own length, and one with a slow frame in the middle.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/input/InputActionAsset.h"
#include "engine/scene/Component.h"
#include "tests/engine/backends/sdl/SdlTestEnvironment.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr const char* kScheme = R"({"name": "Test", "maps": [{"name": "Player",
  "actions": [{"name": "Click", "type": "Button"}],
  "bindings": [{"path": "<Mouse>/leftButton", "action": "Click", "interactions": "Tap"}]}]})";

// Counts the Click action's taps; one frame may be made slow on request.
class TapCounter : public Component {
public:
    std::atomic<int> taps = 0;
    std::atomic<bool> slowNextFrame = false;

protected:
    void Awake() override {
        scheme = InputActionAsset::FromJson(kScheme);
        scheme->FindAction("Click")->AddPerformed([this](InputAction&) { ++taps; });
        scheme->Enable();
    }
    void Update() override {
        if (slowNextFrame.exchange(false)) std::this_thread::sleep_for(120ms);
    }

private:
    std::unique_ptr<InputActionAsset> scheme;
};

enum class Device { Mouse, Finger };

// Added with its own timestamp: SDL_PushEvent would stamp it with the time of pushing.
void AddEvent(Device device, bool down, Uint32 timestamp) {
    SDL_Event event{};
    if (device == Device::Mouse) {
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = event.button.y = 100;
    } else {
        event.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
        event.tfinger.fingerId = 7;
        event.tfinger.x = event.tfinger.y = 0.5f;
    }
    event.common.timestamp = timestamp;
    SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0);
}

struct Hold {
    int milliseconds;
    bool taps;
    bool slowFrame = false;
};

class SdlTapTimingTest : public ::testing::TestWithParam<Device> {
protected:
    testing_support::SdlTestEnvironment environment;
    Scene scene;
    TapCounter& counter = scene.CreateGameObject("Counter").AddComponent<TapCounter>();
};

TEST_P(SdlTapTimingTest, EveryPressWithinTheTapTimeTapsWhateverTheFramesDid) {
    const std::vector<Hold> holds = {{30, true},  {60, true},   {100, true, true}, {150, true},
                                     {190, true}, {250, false}, {400, false}};
    SdlPlatform platform(scene);
    std::vector<std::string> heard;
    std::thread player([&] {
        for (const Hold& hold : holds) {
            std::this_thread::sleep_for(100ms);  // a still board: the loop sleeps
            const int before = counter.taps;
            const Uint32 pressedAt = SDL_GetTicks();
            AddEvent(GetParam(), true, pressedAt);
            if (hold.slowFrame) counter.slowNextFrame = true;
            // The real time before the release is not the press's: the rule must read the stamps.
            std::this_thread::sleep_for(std::chrono::milliseconds(std::max(0, 250 - hold.milliseconds)));
            AddEvent(GetParam(), false, pressedAt + static_cast<Uint32>(hold.milliseconds));
            std::this_thread::sleep_for(100ms);
            heard.push_back(std::to_string(hold.milliseconds) + " ms: " +
                            (counter.taps - before == 1 ? "tap" : std::to_string(counter.taps - before) + " taps"));
        }
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    platform.Run();
    player.join();
    std::vector<std::string> expected;
    for (const Hold& hold : holds)
        expected.push_back(std::to_string(hold.milliseconds) + " ms: " + (hold.taps ? "tap" : "0 taps"));
    EXPECT_EQ(heard, expected);
}

INSTANTIATE_TEST_SUITE_P(Devices, SdlTapTimingTest, ::testing::Values(Device::Mouse, Device::Finger),
                         [](const auto& info) { return info.param == Device::Mouse ? "Mouse" : "Finger"; });

}  // namespace
}  // namespace engine
