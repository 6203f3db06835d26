// CPU time the game's window costs: the real game scene on a saved board, in SDL's window loop under the dummy video
// driver, and under X11 on an Xvfb server (skipped without Xvfb).
//   - Still with a sound device: under the dummy driver with SDL's disk audio driver standing for a sound card, read
//     once the quiet device has closed.
//   - Still: after a second for the start-up animations to finish, the process's CPU time and the main thread's
//     wake-ups (its context switches, from /proc) are read over 1.5 s of wall time.
//   - Merge chain, under X11: a tap at 1 s sets off a two-step chain, and the CPU time of the 1.5 s from the tap
//     is read, with the renderer the window picks and with SDL's OpenGL renderer forced (SDL_RENDER_DRIVER), which
//     on a machine without a GPU rasterises on the CPU in many threads.
// CPU figures are the share of one core used (0.01 is 1%). A helper thread reads the clocks and ends the loop with a
// quit event, as closing the window would.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "app/GameSession.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/scene/GameScene.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ResetGame.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XvfbServer.h"

namespace {

constexpr auto kSettleTime = std::chrono::seconds(1);
constexpr auto kMeasuredTime = std::chrono::milliseconds(1500);

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// How often the main thread has been switched out so far (each wake from a wait is one).
long long MainThreadSwitches() {
    std::ifstream status("/proc/self/task/" + std::to_string(getpid()) + "/status");
    long long switches = 0;
    for (std::string field; status >> field;) {
        if (field == "voluntary_ctxt_switches:" || field == "nonvoluntary_ctxt_switches:") {
            long long count = 0;
            status >> count;
            switches += count;
        }
    }
    return switches;
}

bool UseDriver(benchmark::State& state, const std::string& driver) {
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

struct WindowFigures {
    double coreShare = 0;
    double wakeupsPerSecond = 0;
};

// Runs the game's window on the chain board; `started` is called in the scene before the loop runs. The figures
// cover kMeasuredTime from `measureFrom` after the start.
WindowFigures RunWindow(std::chrono::milliseconds measureFrom, const std::function<void(engine::Scene&)>& started) {
    testing_support::TempFolder dataFolder;
    testing_support::ResetGame(dataFolder.Path());
    // With the music off: a playing loop is something moving, and what is measured is a still game.
    testing_support::GameFixture::WriteSave(
        {.saved = testing_support::SavedLevel{testing_support::TwoStepChain()}, .musicOn = false});
    engine::Scene scene;
    engine::SdlPlatform platform(scene);
    game::scene::BuildGameScene(scene);
    started(scene);
    WindowFigures figures;
    std::thread timer([&figures, measureFrom] {
        std::this_thread::sleep_for(measureFrom);
        const double cpuStart = ProcessCpuSeconds();
        const double wallStart = WallSeconds();
        const long long switchesStart = MainThreadSwitches();
        std::this_thread::sleep_for(kMeasuredTime);
        const double wall = WallSeconds() - wallStart;
        figures.coreShare = (ProcessCpuSeconds() - cpuStart) / wall;
        figures.wakeupsPerSecond = static_cast<double>(MainThreadSwitches() - switchesStart) / wall;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    platform.Run();
    timer.join();
    return figures;
}

void BM_IdleWindowCpu(benchmark::State& state, const std::string& driver) {
    if (!UseDriver(state, driver)) return;
    WindowFigures figures;
    for (auto _ : state) figures = RunWindow(kSettleTime, [](engine::Scene&) {});
    state.counters["cpu_per_wall_second"] = figures.coreShare;
    state.counters["main_thread_wakeups_per_second"] = figures.wakeupsPerSecond;
}
BENCHMARK_CAPTURE(BM_IdleWindowCpu, dummy, std::string("dummy"))->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_IdleWindowCpu, x11, std::string("x11"))->Unit(benchmark::kSecond)->Iterations(1);

void BM_IdleWindowCpuWithSoundDevice(benchmark::State& state) {
    if (!UseDriver(state, "dummy")) return;
    testing_support::TempFolder soundFolder;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", soundFolder.File("played.raw").c_str(), 1);
    const auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double>(engine::SdlAudio::kQuietSeconds));
    WindowFigures figures;
    for (auto _ : state) figures = RunWindow(kSettleTime + quiet, [](engine::Scene&) {});
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    state.counters["cpu_per_wall_second"] = figures.coreShare;
    state.counters["main_thread_wakeups_per_second"] = figures.wakeupsPerSecond;
}
BENCHMARK(BM_IdleWindowCpuWithSoundDevice)
    ->Name("BM_IdleWindowCpu/dummy_sound_device")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// Taps the chain's cell once the board has settled, on the loop's own thread.
class ScriptedTap : public engine::Component {
protected:
    void Start() override {
        Invoke("Tap", std::chrono::duration<float>(kSettleTime).count(), [] { chainup::GameSession::TouchCell(1, 0); });
    }
};

// `renderDriver`: SDL_RENDER_DRIVER's value, or "" for the window's own choice.
void BM_MergeChainWindowCpu(benchmark::State& state, const std::string& renderDriver) {
    if (!UseDriver(state, "x11")) return;
    if (renderDriver.empty()) unsetenv("SDL_RENDER_DRIVER");
    else setenv("SDL_RENDER_DRIVER", renderDriver.c_str(), 1);
    WindowFigures figures;
    for (auto _ : state) {
        figures = RunWindow(kSettleTime, [](engine::Scene& scene) {
            scene.CreateGameObject("ScriptedTap").AddComponent<ScriptedTap>();
        });
    }
    unsetenv("SDL_RENDER_DRIVER");
    state.counters["cpu_per_wall_second"] = figures.coreShare;
    state.counters["main_thread_wakeups_per_second"] = figures.wakeupsPerSecond;
}
BENCHMARK_CAPTURE(BM_MergeChainWindowCpu, chosen, std::string())->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_MergeChainWindowCpu, opengl, std::string("opengl"))->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
