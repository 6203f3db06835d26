#include "engine/backends/sdl/SdlPlatform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Screen.h"
#include "engine/time/Application.h"
#include "tests/engine/backends/sdl/SdlTestEnvironment.h"

namespace engine {
namespace {

// Runs a step of the test's script in each frame's update and writes down what the platform
// tells the scene.
class Probe : public Component {
public:
    std::map<long long, std::function<void()>> script;  // by frame number
    std::vector<std::string> heard;
    long long frames = 0;

protected:
    void Update() override {
        ++frames;
        if (auto it = script.find(frames); it != script.end()) it->second();
    }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

void PushWindowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

class SdlPlatformTest : public ::testing::Test {
protected:
    ~SdlPlatformTest() override { Application::SetTargetFrameRate(-1); }

    testing_support::SdlTestEnvironment environment;
    Scene scene;
    Probe& probe = scene.CreateGameObject("Probe").AddComponent<Probe>();
};

TEST_F(SdlPlatformTest, OpensAPortraitWindowAndReportsItsDisplay) {
    SdlPlatform platform(scene);
    int width = 0, height = 0;
    SDL_GetWindowSize(platform.window(), &width, &height);
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    EXPECT_GE(Screen::width(), 540);  // the drawable, at least the window's points
    EXPECT_GT(Screen::height(), Screen::width());
    EXPECT_GT(Screen::refreshRate(), 0);  // a display without a rate counts as 60 Hz
    EXPECT_EQ(SdlPlatform::FrameRateCap(), Screen::refreshRate());
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(SdlPlatform::FrameRateCap(), 30);
}

TEST_F(SdlPlatformTest, FocusPausesAndResumesAndClosingQuitsAfterTellingTheScene) {
    Application::SetTargetFrameRate(1000);  // keeps the test quick
    SdlPlatform platform(scene);
    SDL_Window* window = platform.window();
    probe.script[1] = [window] { PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST); };
    probe.script[2] = [window] { PushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED); };  // already paused
    probe.script[3] = [window] { PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED); };
    probe.script[4] = [window] { PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE); };
    platform.Run();
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_EQ(probe.frames, 4);
}

class SdlPlatformQuitSignalTest : public SdlPlatformTest, public ::testing::WithParamInterface<int> {};

TEST_P(SdlPlatformQuitSignalTest, EndsTheLoopWithAQuit) {
    Application::SetTargetFrameRate(1000);
    SdlPlatform platform(scene);
    probe.script[2] = [] { std::raise(GetParam()); };
    platform.Run();
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"quit"}));
    EXPECT_EQ(probe.frames, 2);
}

INSTANTIATE_TEST_SUITE_P(TermIntHup, SdlPlatformQuitSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
}  // namespace engine
