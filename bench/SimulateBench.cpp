// Simulated games per second on one core, per player model: a whole game from a fresh board on
// the rules model, turn after turn until it is lost. Every model but random tries its candidates
// on copies of the game's value; rollouts also plays random playouts past each. The games cycle
// through a fixed set of seeds, each iteration all of them, so two builds are timed on the same games.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "app/simulate/SimulatedGame.h"
#include "tests/support/ResetGame.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kSeeds = 20;
constexpr std::array<const char*, 6> kModels = {"random",    "softmax:0.5", "greedy",
                                                "lookahead", "rollouts:50", "rollouts:200"};

void BM_SimulatedGame(benchmark::State& state) {
    const testing_support::TempFolder folder;
    testing_support::ResetGame(folder.Path(), 1);
    const auto policy = chainup::simulate::PolicyFromName(kModels[static_cast<std::size_t>(state.range(0))]).value();
    state.SetLabel(kModels[static_cast<std::size_t>(state.range(0))]);
    std::int64_t games = 0, taps = 0;
    for (auto _ : state) {
        for (int index = 0; index < kSeeds; ++index, ++games)
            taps += chainup::simulate::PlayGame({chainup::simulate::GameSeed(1, index), policy, 10'000}).taps;
    }
    state.counters["games_per_s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["taps_per_game"] = benchmark::Counter(static_cast<double>(taps) / static_cast<double>(games));
}
BENCHMARK(BM_SimulatedGame)
    ->ArgName("model")
    ->DenseRange(0, kModels.size() - 1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
