// Simulated games per second on one core, per player model: a whole game from a fresh board on
// the rules model, turn after turn until it is lost. Greedy and lookahead try every legal tap on
// a copy of the game's value.
#include <benchmark/benchmark.h>

#include "app/simulate/SimulatedGame.h"
#include "tests/support/ResetGame.h"
#include "tests/support/TempFolder.h"

namespace {

using chainup::simulate::PolicyKind;

void BM_SimulatedGame(benchmark::State& state) {
    const testing_support::TempFolder folder;
    testing_support::ResetGame(folder.Path(), 1);
    const auto policy = static_cast<PolicyKind>(state.range(0));
    int index = 0, taps = 0;
    for (auto _ : state) {
        const auto measures = chainup::simulate::PlayGame({chainup::simulate::GameSeed(1, index++), policy, 10'000});
        taps += measures.taps;
    }
    state.counters["games_per_s"] = benchmark::Counter(static_cast<double>(index), benchmark::Counter::kIsRate);
    state.counters["taps_per_game"] = benchmark::Counter(static_cast<double>(taps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SimulatedGame)
    ->ArgName("policy")
    ->Arg(static_cast<int>(PolicyKind::Random))
    ->Arg(static_cast<int>(PolicyKind::Greedy))
    ->Arg(static_cast<int>(PolicyKind::Lookahead))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
