/*
 * Runs the real platform loop on a scene and checks when it draws, sleeps, pauses and quits, and
 * where its window opens. A probe component counts updates, runs scripted steps at chosen frames
 * and records what the scene is told. Steps push SDL events from inside a frame, while a helper
 * thread pushes them when the loop is asleep and no frame can. The tests then compare the probe's
 * counts with the number of frames presented. Most of them raise the target frame rate to 1000, so
 * that many frames take little time and a loop that fails to sleep gives itself away by its count.
 */
#include "engine/backends/sdl/SdlPlatform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Screen.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Application.h"
#include "engine/time/Sequence.h"
#include "engine/tween/Tween.h"
#include "tests/engine/backends/sdl/SdlTestEnvironment.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// Runs a step of the test's script in each frame's update and writes down what the platform
// tells the scene.
class Probe : public Component {
public:
    // Keys start at 1, since the count goes up before the lookup. A step runs in the middle of its
    // frame, so an event it pushes is met only after that update.
    std::map<long long, std::function<void()>> script;  // by frame number
    std::vector<std::string> heard;
    long long frames = 0;
    // The largest delta seen, which would show time spent hidden being passed to the scene as one
    // long frame.
    float longestFrame = 0;

protected:
    void Update() override {
        ++frames;
        longestFrame = std::max(longestFrame, scene().clock().deltaTime);
        if (auto it = script.find(frames); it != script.end()) it->second();
    }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

void PushWindowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    // The event names its window by ID, as SDL's own window events do.
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

// Pushes an event from another thread after a delay, as the desktop would while the loop
// sleeps; or earlier, when the test is over.
class LaterEvent {
public:
    LaterEvent(std::chrono::milliseconds delay, std::function<void()> push)
        : thread_([this, delay, push = std::move(push)] {
              std::unique_lock lock(mutex_);
              // The predicate keeps a spurious wake from cutting the delay short; only the
              // destructor's flag does that.
              wake_.wait_for(lock, delay, [this] { return done_; });
              // After a full delay the flag is still false and the event goes out. When the
              // destructor came first, nothing is pushed.
              if (!done_) push();
          }) {}
    // The flag is set under the lock, so the thread cannot miss it between testing the predicate
    // and going to sleep. The join then keeps the members alive until the thread has finished with
    // them.
    ~LaterEvent() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    // The thread holds `this`, so the object must stay where it was built.
    LaterEvent(const LaterEvent&) = delete;
    LaterEvent& operator=(const LaterEvent&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    // Declared last, so that the mutex, the condition and the flag are ready before the thread
    // that uses them starts.
    std::thread thread_;
};

class SdlPlatformTest : public ::testing::Test {
protected:
    // The target rate is a static setting that would outlast the test, so it is put back after
    // each one.
    ~SdlPlatformTest() override { Application::SetTargetFrameRate(-1); }

    testing_support::SdlTestEnvironment environment;
    Scene scene;
    // Lives in the scene, which therefore has to be declared before it.
    Probe& probe = scene.CreateGameObject("Probe").AddComponent<Probe>();
};

TEST_F(SdlPlatformTest, OpensAPortraitWindowAndReportsItsDisplay) {
    SdlPlatform platform(scene);
    int width = 0, height = 0;
    SDL_GetWindowSize(platform.window(), &width, &height);
    // The dummy display is 1024 x 768: 720 points of height are left under the assumed title bar.
    EXPECT_EQ(width, 405);
    // The width follows from this height in a 9:16 portrait shape: 720 * 9 / 16 = 405.
    EXPECT_EQ(height, 720);
    EXPECT_GE(Screen::width(), 405);  // the drawable, at least the window's points
    EXPECT_GT(Screen::height(), Screen::width());
    EXPECT_GT(Screen::refreshRate(), 0);  // a display without a rate counts as 60 Hz
    EXPECT_EQ(SdlPlatform::FrameRateCap(), Screen::refreshRate());
    // A target set by the application takes the place of the display's rate as the cap.
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(SdlPlatform::FrameRateCap(), 30);
}

TEST_F(SdlPlatformTest, OpensAtAGivenSizeElseWhereItWasLeftWhileThatIsOnADisplayElseFitted) {
    // Centred across: (1024 - 405) / 2 is 309.5, cut to 309.
    constexpr WindowRect kFitted{309, 40, 405, 720};  // on the dummy 1024 x 768 display
    constexpr WindowRect kLeft{100, 30, 360, 640};
    struct Case {
        const char* what;
        std::optional<WindowSize> size;
        std::optional<WindowRect> remembered;
        WindowRect expected;  // x and y of a centred window are not checked
        bool noted;           // a remembered place was refused
    };
    // The refused places fail for different reasons: x = 3000 lies beyond a display 1024 wide, and
    // a height of 1067 does not fit into 768. Both fall back to the fitted window and leave one
    // note in the log.
    const Case cases[] = {
        {"first launch", std::nullopt, std::nullopt, kFitted, false},
        {"where it was left", std::nullopt, kLeft, kLeft, false},
        {"left on a display now gone", std::nullopt, WindowRect{3000, 30, 360, 640}, kFitted, true},
        {"left larger than the display", std::nullopt, WindowRect{0, 0, 600, 1067}, kFitted, true},
        {"a given size wins", WindowSize{300, 500}, kLeft, {0, 0, 300, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In place before the platform, so that a line logged during its construction is counted.
        testing_support::LogCapture log;
        SdlPlatform platform(scene, {.size = c.size, .remembered = c.remembered});
        const std::optional<WindowRect> placement = platform.Placement();
        ASSERT_TRUE(placement.has_value());
        EXPECT_EQ(placement->width, c.expected.width);
        EXPECT_EQ(placement->height, c.expected.height);
        if (!c.size) {
            EXPECT_EQ(placement->x, c.expected.x);
            EXPECT_EQ(placement->y, c.expected.y);
        }
        EXPECT_EQ(log.Count(LogLevel::Info), c.noted ? 1 : 0);
    }
}

TEST_F(SdlPlatformTest, TheWindowIsNeverMadeSmallerThanItsMinimum) {
    SdlPlatform platform(scene, {.size = WindowSize{300, 500}});
    // Below the minimum in both directions, so each side has to be held at its own limit.
    SDL_SetWindowSize(platform.window(), 100, 100);
    int width = 0, height = 0;
    SDL_GetWindowSize(platform.window(), &width, &height);
    EXPECT_EQ(width, SdlWindowPlace::kMinimumSize.width);
    EXPECT_EQ(height, SdlWindowPlace::kMinimumSize.height);
}

TEST_F(SdlPlatformTest, FocusPausesAndResumesAndClosingQuitsAfterTellingTheScene) {
    Application::SetTargetFrameRate(1000);  // keeps the test quick
    SdlPlatform platform(scene);
    SDL_Window* window = platform.window();
    // Each step's event brings on the frame that runs the next step; a still scene left alone
    // would stop after two. That steps 2 and 3 run at all shows that losing the focus alone does
    // not stop the frames.
    probe.script[1] = [window] { PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST); };
    probe.script[2] = [window] {  // already paused; shown again while unfocused stays paused
        PushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
        PushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
    };
    probe.script[3] = [window] { PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED); };
    probe.script[4] = [window] { PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE); };
    platform.Run();
    // One pause and one resume, although the window was also minimised and restored in between.
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_EQ(probe.frames, 4);
}

TEST_F(SdlPlatformTest, AStillSceneDrawsItsFirstFrameAndTheNextThenSleeps) {
    Application::SetTargetFrameRate(1000);
    SdlPlatform platform(scene);
    // Without the sleep, 300 ms at 1000 frames a second would give hundreds of frames instead of
    // two.
    const LaterEvent quit(std::chrono::milliseconds(300), PushQuit);
    platform.Run();
    EXPECT_EQ(platform.framesPresented(), 2);
    EXPECT_EQ(probe.frames, 2);
}

TEST_F(SdlPlatformTest, ASleepEndsWhenADelayedCallFallsDueAndGameTimeCatchesUp) {
    Application::SetTargetFrameRate(1000);
    SdlPlatform platform(scene);
    double calledAt = -1;
    probe.Invoke("Late", 0.3f, [&] {
        calledAt = scene.clock().time;
        platform.RequestQuit();
    });
    // Ends the loop if the delayed call never wakes it, so that a failure shows as a failed check
    // and not as a hang.
    const LaterEvent watchdog(std::chrono::seconds(5), PushQuit);
    const auto start = std::chrono::steady_clock::now();
    platform.Run();
    // The scene's clock must include the time slept: it may not lag behind the 0.3 s delay, nor
    // run much past it.
    EXPECT_GE(calledAt, 0.3);
    EXPECT_LT(calledAt, 0.35);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(platform.framesPresented(), 3);  // the first two, then the one the call fell due in
}

// Never finishes, so it always has a wait for the next frame outstanding.
Sequence EveryFrame() {
    while (true) co_await WaitForNextFrame{};
}

struct BusyCase {
    const char* name;
    std::function<void(GameObject&)> start;
};

// Adds only the parameter interface, because the fixture already brings in ::testing::Test and a
// second copy of that base would be ambiguous.
class SdlPlatformBusyTest : public SdlPlatformTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(SdlPlatformBusyTest, DrawsEveryFrameWhileSomethingMoves) {
    Application::SetTargetFrameRate(1000);
    SdlPlatform platform(scene);
    GetParam().start(probe.gameObject());
    // Far more than the two frames a still scene gets, so reaching frame 40 before the watchdog
    // shows that the mover keeps the loop awake.
    probe.script[40] = [&platform] { platform.RequestQuit(); };
    const LaterEvent watchdog(std::chrono::seconds(5), PushQuit);
    platform.Run();
    EXPECT_EQ(probe.frames, 40);
    // Equal counts mean that no update went by without its picture, the frame that asked to quit
    // included.
    EXPECT_EQ(platform.framesPresented(), 40);
}

// The movers outlast the forty frames by far: the tween and the particles are given 60 seconds,
// and the sequence and the clip go round without end. None of them has to change a pixel; being
// active is enough.
INSTANTIATE_TEST_SUITE_P(
    Movers, SdlPlatformBusyTest,
    ::testing::Values(BusyCase{"Tween", [](GameObject& o) { Tween::Float(o, 0, 1, 60.0f, [](float) {}); }},
                      BusyCase{"FrameWaits",
                               [](GameObject& o) { o.GetComponent<Probe>()->StartSequence(EveryFrame()); }},
                      BusyCase{"Particles",
                               [](GameObject& o) {
                                   auto& particles = o.AddComponent<ParticleSystem>();
                                   particles.lifetime = 60;
                               }},
                      BusyCase{"LoopingAnimation",
                               [](GameObject& o) {
                                   auto& animator = o.AddComponent<Animator>();
                                   animator.AddState("Spin", AnimationClip{.duration = 1, .loop = true, .apply = {}});
                                   animator.Play("Spin");
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlPlatformTest, MinimisedRunsNoFrameAndKeepsGameTimeStill) {
    Application::SetTargetFrameRate(1000);
    SdlPlatform platform(scene);
    SDL_Window* window = platform.window();
    Tween::Float(probe.gameObject(), 0, 1, 60.0f, [](float) {});  // without the pause, every frame draws
    long long framesWhenMinimised = 0;
    probe.script[3] = [&] {
        PushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
        // Read during the third update, before that frame is presented. The count afterwards is
        // therefore that frame plus frames 4 to 13, which makes 11.
        framesWhenMinimised = platform.framesPresented();
    };
    probe.script[13] = [&platform] { platform.RequestQuit(); };
    const LaterEvent restore(std::chrono::milliseconds(400),
                             [window] { PushWindowEvent(window, SDL_WINDOWEVENT_RESTORED); });
    const LaterEvent watchdog(std::chrono::seconds(5), PushQuit);
    const auto start = std::chrono::steady_clock::now();
    platform.Run();
    // The script can only reach frame 13 after the restore, so the run has to last at least that
    // long.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_EQ(platform.framesPresented() - framesWhenMinimised, 11);  // its own, then ten after the restore
    EXPECT_LT(probe.longestFrame, 0.1f);                              // the hidden time was no frame's time
    // Thirteen frames take about 13 ms at this rate; counting the hidden 400 ms would push the
    // clock past the limit.
    EXPECT_LT(scene.clock().time, 0.2);
}

class SdlPlatformQuitSignalTest : public SdlPlatformTest, public ::testing::WithParamInterface<int> {};

TEST_P(SdlPlatformQuitSignalTest, EndsTheLoopWithAQuit) {
    Application::SetTargetFrameRate(1000);
    SdlPlatform platform(scene);
    // Raised on the loop's own thread in the middle of an update: that frame is finished, the
    // scene hears the quit, and no third frame starts.
    probe.script[2] = [] { std::raise(GetParam()); };
    platform.Run();
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"quit"}));
    EXPECT_EQ(probe.frames, 2);
}

// The signal comes while the loop sleeps on a still scene, from another thread, as a desktop's
// would; it must not wait for the sleep's end.
TEST_F(SdlPlatformTest, AQuitSignalEndsTheSleepOfAStillScene) {
    SdlPlatform platform(scene);
    const LaterEvent signal(std::chrono::milliseconds(150), [] { std::raise(SIGTERM); });
    // Made after the platform, so its thread is joined before the platform goes away.
    const LaterEvent watchdog(std::chrono::seconds(5), PushQuit);
    const auto start = std::chrono::steady_clock::now();
    platform.Run();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150 + 250 + 300));
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"quit"}));
    EXPECT_EQ(probe.frames, 2);  // the first two; then only the sleep
}

// The names come from sigabbrev_np, a GNU extension, which gives "TERM", "INT" and "HUP".
INSTANTIATE_TEST_SUITE_P(TermIntHup, SdlPlatformQuitSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
}  // namespace engine
