// Launch to the first presented frame with content, against a bare SDL window and renderer, and
// the sprite atlas's painting on its own. Each launch runs in a forked child, so that nothing a
// launch builds once (SDL, the atlas, the font) is already there; the time runs from the child's
// start, once its data folder is ready, to the moment the first frame has been presented. The
// libraries are already loaded.
// Drivers: "dummy", and "x11" on an Xvfb server this benchmark starts (skipped without Xvfb).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/render/SpriteArt.h"
#include "engine/scene/Scene.h"
#include "game/scene/GameScene.h"
#include "tests/support/ResetGame.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XvfbServer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sets the video driver for the child; false (and the benchmark skipped) when it cannot be had.
bool ChooseDriver(benchmark::State& state, const std::string& driver) {
    if (driver == "x11") {
        const auto& display = testing_support::XvfbServer::Shared().display();
        if (!display) {
            state.SkipWithError("Xvfb did not start");
            return false;
        }
        setenv("DISPLAY", display->c_str(), 1);
    }
    setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    return true;
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Runs `launch` in a child, which returns the seconds to its first presented frame; NaN when the
// child failed.
template <class Launch>
double SecondsToFirstFrame(Launch launch) {
    int result[2];
    if (::pipe(result) != 0) return NAN;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(result[0]);
        double seconds = NAN;
        try {
            seconds = launch();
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
        const Clock::time_point start = Clock::now();
        engine::Scene scene;
        engine::SdlPlatform platform(scene);
        game::scene::BuildGameScene(scene);
        double seconds = NAN;
        scene.AddRenderHook([&] {  // after the render pass's own hook, which presents
            seconds = SecondsSince(start);
            platform.RequestQuit();
        });
        platform.Run();
        return seconds;
    });
}

// What no launch can beat: SDL, a window as fit for its renderer as SDL can make it, the
// renderer, one cleared frame presented.
void BM_BareWindowToFirstFrame(benchmark::State& state, const std::string& driver) {
    if (!ChooseDriver(state, driver)) return;
    TimeLaunches(state, [] {
        const Clock::time_point start = Clock::now();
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
        const double seconds = SecondsSince(start);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return seconds;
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
