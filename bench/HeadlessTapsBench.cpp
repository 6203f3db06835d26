// How many taps per second the headless runner simulates in its jump-to-next-wake-up mode:
// random legal taps (a tile, not the highest number) on a fresh game, each followed by a settle,
// restarting after every loss. Measured with the saves on the disk, as the player's game keeps
// them, and in memory, as a simulator playing many games would.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/GameSession.h"
#include "engine/base/Screen.h"
#include "engine/math/Random.h"
#include "game/flow/GameManager.h"
#include "tests/support/GameFixture.h"

namespace {

// Cells as the session taps them: (column, row counted from the bottom).
std::vector<std::pair<int, int>> LegalCells(const chainup::Board& board) {
    int highest = 0;
    for (const auto& row : board) highest = std::max(highest, *std::max_element(row.begin(), row.end()));
    std::vector<std::pair<int, int>> cells;
    const int height = static_cast<int>(board.size());
    for (int fromTop = 0; fromTop < height; ++fromTop)
        for (int column = 0; column < static_cast<int>(board[fromTop].size()); ++column)
            if (const int number = board[fromTop][column]; number != 0 && number != highest)
                cells.emplace_back(column, height - 1 - fromTop);
    return cells;
}

void BM_HeadlessTapAndSettle(benchmark::State& state, chainup::SaveKeeping saves) {
    testing_support::GameFixture game({.seed = 2024, .tutorialDone = true, .saves = saves});
    chainup::GameSession& session = game.Session();
    for (auto _ : state) {
        const auto cells = LegalCells(session.CurrentBoard());
        if (cells.empty()) {
            state.SkipWithError("no legal tile to tap");
            break;
        }
        const auto [column, row] = cells[engine::Random::Range(0, static_cast<int>(cells.size()))];
        session.Tap(column, row);
        session.Settle();
        if (game::GameManager::instance()->GameState() == game::GameState::GameOverLose) {
            game::GameManager::instance()->StartLevel();
            session.Settle();
        }
    }
    state.counters["taps_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_HeadlessTapAndSettle, on_disk, chainup::SaveKeeping::OnDisk)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_HeadlessTapAndSettle, in_memory, chainup::SaveKeeping::InMemory)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace
