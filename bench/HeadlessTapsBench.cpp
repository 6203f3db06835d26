// How many taps per second the headless runner simulates in its jump-to-next-wake-up mode:
// random taps on a fresh game, each followed by a settle, restarting after every loss.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/GameSession.h"
#include "engine/base/Screen.h"
#include "engine/math/Random.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Resources.h"
#include "game/core/PlayerProgress.h"
#include "game/core/PlayerProgressHelper.h"
#include "game/flow/GameManager.h"

namespace {

void PrepareFolder(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::PersistentData::SetPath(folder.string());
    engine::Resources::SetRoot(CHAINUP_RESOURCES_DIR);
    engine::Screen::SetSize(1080, 1920);
    game::PlayerProgress progress;
    progress.tutorialDone = true;
    game::PlayerProgressHelper::SavePlayerProgress(&progress);
}

void BM_HeadlessTapAndSettle(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("chainup-bench-" + std::to_string(::getpid()));
    PrepareFolder(folder);
    engine::Random::Seed(2024);
    chainup::GameSession session;
    for (auto _ : state) {
        session.Tap(engine::Random::Range(0, 5), engine::Random::Range(0, 7));
        session.Settle();
        if (game::GameManager::instance()->GameState() == game::GameState::GameOverLose) {
            game::GameManager::instance()->StartLevel();
            session.Settle();
        }
    }
    state.counters["taps_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HeadlessTapAndSettle)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
