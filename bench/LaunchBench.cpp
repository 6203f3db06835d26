// Launch to the first presented frame with content, against a bare SDL window and renderer, and
// the sprite atlas's painting on its own. Each launch runs in a forked child, so that nothing a
// launch builds once (SDL, the atlas, the font) is already there; the time runs from just before
// the fork to the moment the first frame has been presented. The libraries are already loaded.
// Drivers: "dummy", and "x11" on an Xvfb server this benchmark starts (skipped without Xvfb).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/render/SpriteArt.h"
#include "engine/scene/Scene.h"
#include "game/scene/GameScene.h"
#include "tests/support/ResetGame.h"
#include "tests/support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

// An Xvfb server for the whole run, on the first free display; stopped when the run ends.
class XvfbServer {
public:
    XvfbServer() {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(ready[1], 3);  // dup2 clears close-on-exec
            const int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, 2);
            ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr);
            ::_exit(127);
        }
        ::close(ready[1]);
        char number[16] = {};
        const ssize_t got = pid_ > 0 ? ::read(ready[0], number, sizeof number - 1) : -1;
        ::close(ready[0]);
        if (got > 0) display_ = ":" + std::string(number, static_cast<std::size_t>(got - 1));
    }
    ~XvfbServer() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Empty when the server did not start.
    const std::optional<std::string>& display() const { return display_; }

    static const XvfbServer& Shared() {
        static const XvfbServer kServer;
        return kServer;
    }

private:
    pid_t pid_ = -1;
    std::optional<std::string> display_;
};

// Sets the video driver for the child; false (and the benchmark skipped) when it cannot be had.
bool ChooseDriver(benchmark::State& state, const std::string& driver) {
    if (driver == "x11") {
        const auto& display = XvfbServer::Shared().display();
        if (!display) {
            state.SkipWithError("Xvfb did not start");
            return false;
        }
        setenv("DISPLAY", display->c_str(), 1);
    }
    setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    return true;
}

// Runs `launch` in a child, which returns the moment of its first presented frame; the seconds
// from the fork to it, or NaN when the child failed.
template <class Launch>
double SecondsToFirstFrame(Launch launch) {
    int result[2];
    if (::pipe(result) != 0) return NAN;
    const Clock::time_point start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(result[0]);
        double seconds = NAN;
        try {
            seconds = std::chrono::duration<double>(launch() - start).count();
        } catch (...) {
        }
        [[maybe_unused]] const ssize_t written = ::write(result[1], &seconds, sizeof seconds);
        ::_exit(0);
    }
    ::close(result[1]);
    double seconds = NAN;
    if (child < 0 || ::read(result[0], &seconds, sizeof seconds) != sizeof seconds) seconds = NAN;
    ::close(result[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return seconds;
}

template <class Launch>
void TimeLaunches(benchmark::State& state, Launch launch) {
    for (auto _ : state) {
        const double seconds = SecondsToFirstFrame(launch);
        if (std::isnan(seconds)) {
            state.SkipWithError("the launch failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

// The game: the window, the scene, and its first frame drawn and presented.
void BM_LaunchToFirstFrame(benchmark::State& state, const std::string& driver) {
    if (!ChooseDriver(state, driver)) return;
    TimeLaunches(state, [] {
        testing_support::TempFolder dataFolder;
        testing_support::ResetGame(dataFolder.Path());
        engine::Scene scene;
        engine::SdlPlatform platform(scene);
        game::scene::BuildGameScene(scene);
        Clock::time_point presented;
        scene.AddRenderHook([&] {  // after the render pass's own hook, which presents
            presented = Clock::now();
            platform.RequestQuit();
        });
        platform.Run();
        return presented;
    });
}

// What no launch can beat: SDL, a window as fit for its renderer as SDL can make it, the
// renderer, one cleared frame presented.
void BM_BareWindowToFirstFrame(benchmark::State& state, const std::string& driver) {
    if (!ChooseDriver(state, driver)) return;
    TimeLaunches(state, [] {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw 0;
        const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                              flags | SDL_WINDOW_OPENGL);
        if (!window) window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, flags);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) throw 0;
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        const Clock::time_point presented = Clock::now();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return presented;
    });
}

BENCHMARK_CAPTURE(BM_LaunchToFirstFrame, dummy, std::string("dummy"))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareWindowToFirstFrame, dummy, std::string("dummy"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LaunchToFirstFrame, x11, std::string("x11"))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareWindowToFirstFrame, x11, std::string("x11"))->UseManualTime()->Unit(benchmark::kMillisecond);

// The sprite art painted and packed, as the first use of the default atlas does.
void BM_PaintSpriteAtlas(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::SpriteArt::BuildAtlas());
}
BENCHMARK(BM_PaintSpriteAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
