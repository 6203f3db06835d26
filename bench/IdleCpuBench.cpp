// CPU time the game's window costs while nothing moves: the real game scene on a saved, settled
// board, in SDL's window loop under the dummy video driver, and under X11 on an Xvfb server (skipped without Xvfb);
// and under the dummy driver with a sound device, once it has been quiet long enough to close.
// After a second for the start-up animations to finish, the process's CPU time is read over 1.5 s of wall time; the
// figure is the share of one core used (0.01 is 1%). A helper thread reads the clocks and ends the loop with a quit
// event, as closing the window would.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlPlatform.h"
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

// With `soundDevice`, SDL's disk audio driver stands for a sound card, and the clock starts once
// the quiet device has closed.
void BM_IdleWindowCpu(benchmark::State& state, const std::string& driver, bool soundDevice = false) {
    if (driver == "x11") {
        const auto& display = testing_support::XvfbServer::Shared().display();
        if (!display) {
            state.SkipWithError("Xvfb did not start");
            return;
        }
        setenv("DISPLAY", display->c_str(), 1);
    }
    setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    testing_support::TempFolder soundFolder;
    if (soundDevice) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", soundFolder.File("played.raw").c_str(), 1);
    }
    const auto settleTime = soundDevice
                                ? kSettleTime + std::chrono::duration_cast<std::chrono::milliseconds>(
                                                    std::chrono::duration<double>(engine::SdlAudio::kQuietSeconds))
                                : std::chrono::milliseconds(kSettleTime);
    double coreShare = 0;
    for (auto _ : state) {
        testing_support::TempFolder dataFolder;
        testing_support::ResetGame(dataFolder.Path());
        testing_support::GameFixture::WriteSave(
            {.saved = testing_support::SavedLevel{testing_support::TwoStepChain()}});
        engine::Scene scene;
        engine::SdlPlatform platform(scene);
        game::scene::BuildGameScene(scene);
        std::thread timer([&coreShare, settleTime] {
            std::this_thread::sleep_for(settleTime);
            const double cpuStart = ProcessCpuSeconds();
            const double wallStart = WallSeconds();
            std::this_thread::sleep_for(kMeasuredTime);
            coreShare = (ProcessCpuSeconds() - cpuStart) / (WallSeconds() - wallStart);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        platform.Run();
        timer.join();
    }
    state.counters["cpu_per_wall_second"] = coreShare;
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}
BENCHMARK_CAPTURE(BM_IdleWindowCpu, dummy, std::string("dummy"))->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_IdleWindowCpu, x11, std::string("x11"))->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_IdleWindowCpu, dummy_sound_device, std::string("dummy"), true)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
