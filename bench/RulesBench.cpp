// The rules model alone, on one core: random legal taps on the shipped 5 x 7 board, each a whole
// turn (the chain, gravity, the merges after falls, the refill), a fresh board after every loss;
// and the copy a player makes to try a tap, which must stay a plain copy of bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "app/simulate/Policy.h"
#include "app/simulate/SplitMix.h"
#include "game/rules/Game.h"
#include "tests/support/CountingAllocator.h"

namespace {

using game::rules::Game;

// 1 to 3 taps into a game of the shipped settings.
Game GameUnderWay() {
    Game game({}, 2024);
    game.StartFresh();
    std::vector<game::rules::Cell> cells;
    for (int i = 0; i < 3; ++i) {
        chainup::simulate::LegalTaps(game.board(), cells);
        game.Play(cells[cells.size() / 2]);
    }
    return game;
}

void BM_RulesRandomLegalTap(benchmark::State& state) {
    Game game({}, 2024);
    game.StartFresh();
    std::vector<game::rules::Cell> cells;
    std::uint64_t draws = 7;
    for (auto _ : state) {
        chainup::simulate::LegalTaps(game.board(), cells);
        if (cells.empty() || game.Lost()) {
            game.StartFresh();
            continue;
        }
        const auto pick = chainup::simulate::SplitMix(draws) % cells.size();
        benchmark::DoNotOptimize(game.Play(cells[pick]));
    }
    state.counters["taps_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RulesRandomLegalTap)->Unit(benchmark::kNanosecond)->MinTime(1.0);

void BM_RulesCopy(benchmark::State& state) {
    const Game original = GameUnderWay();
    constexpr int kCounted = 1000;
    const std::size_t allocationsBefore = testing_support::AllocationCount();
    for (int i = 0; i < kCounted; ++i) {
        Game copy = original;
        benchmark::DoNotOptimize(copy);
    }
    const std::size_t allocations = testing_support::AllocationCount() - allocationsBefore;
    for (auto _ : state) {
        Game copy = original;
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(sizeof(Game));
    state.counters["heap_allocations_per_copy"] = static_cast<double>(allocations) / kCounted;
}
BENCHMARK(BM_RulesCopy)->Unit(benchmark::kNanosecond);

}  // namespace
