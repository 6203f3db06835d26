// Heap allocations per frame of the real scene, headless: on a still board once it has settled
// and through a two-step merge chain from the tap until the board settles again (each optionally
// drawn offscreen), and through a long game of random taps. The counters are the figures; the
// merge chain's time includes building the scene.
#include <benchmark/benchmark.h>

#include "app/display/OffscreenDisplay.h"
#include "engine/math/Random.h"
#include "game/flow/GameManager.h"
#include "game/play/PlayerInput.h"
#include "tests/support/Boards.h"
#include "tests/support/CountingAllocator.h"
#include "tests/support/GameFixture.h"

namespace {

using testing_support::AllocationCount;

// Argument 1: each frame is also drawn offscreen by the software renderer (SDL's own
// allocations go through malloc and are not counted).
void BM_IdleFrameAllocations(benchmark::State& state) {
    testing_support::GameFixture game(
        {.seed = 2024,
         .tutorialDone = true,
         .display = state.range(0) ? chainup::MakeOffscreenDisplay : chainup::SessionDisplayMaker{}});
    game.Settle();
    game.Session().Frames(10);  // past the frames that follow the settle's last wake-up
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        game.Session().Frames(1);
        allocations += AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleFrameAllocations)->ArgName("drawn")->Arg(0)->Arg(1);

bool Settled(testing_support::GameFixture& game) {
    if (game::GameManager::instance()->GameState() == game::GameState::GameOverLose) return true;
    return game.Session().scene().Idle() && game::PlayerInput::instance()->inputEnabled();
}

void BM_MergeChainFrameAllocations(benchmark::State& state) {
    std::size_t allocations = 0, frames = 0;
    for (auto _ : state) {
        testing_support::GameFixture game(
            {.seed = 2024,
             .saved = testing_support::SavedLevel{.board = testing_support::TwoStepChain()},
             .display = state.range(0) ? chainup::MakeOffscreenDisplay : chainup::SessionDisplayMaker{}});
        game.Settle();
        const std::size_t before = AllocationCount();
        game.Tap(1, 0);
        for (frames += 1; !Settled(game); ++frames) game.Session().Frames(1);
        allocations += AllocationCount() - before;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["frames_per_chain"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MergeChainFrameAllocations)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// Random taps on one long-lived scene, each stepped frame by frame until the board settles: the
// busy frames of a game in progress, once its lists have grown to their working size.
void BM_PlayFrameAllocations(benchmark::State& state) {
    testing_support::GameFixture game({.seed = 2024, .tutorialDone = true});
    game.Settle();
    std::size_t allocations = 0, frames = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        game.Tap(engine::Random::Range(0, 5), engine::Random::Range(0, 7));
        for (frames += 1; !Settled(game); ++frames) game.Session().Frames(1);
        allocations += AllocationCount() - before;
        if (game::GameManager::instance()->GameState() == game::GameState::GameOverLose) {
            game::GameManager::instance()->StartLevel();
            game.Settle();
        }
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocs_per_tap"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
