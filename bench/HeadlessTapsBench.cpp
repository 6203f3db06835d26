// How many taps per second the headless runner simulates in its jump-to-next-wake-up mode:
// random taps on a fresh game, each followed by a settle, restarting after every loss.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/base/Screen.h"
#include "engine/math/Random.h"
#include "game/flow/GameManager.h"
#include "tests/support/GameFixture.h"

namespace {

void BM_HeadlessTapAndSettle(benchmark::State& state) {
    testing_support::GameFixture game({.seed = 2024, .tutorialDone = true});
    chainup::GameSession& session = game.Session();
    for (auto _ : state) {
        session.Tap(engine::Random::Range(0, 5), engine::Random::Range(0, 7));
        session.Settle();
        if (game::GameManager::instance()->GameState() == game::GameState::GameOverLose) {
            game::GameManager::instance()->StartLevel();
            session.Settle();
        }
    }
    state.counters["taps_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessTapAndSettle)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
