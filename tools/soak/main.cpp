// chainup_soak [TAPS] [SEEDS] [FIRST_SEED]: random play on the headless scene, TAPS taps in all
// (default 100000) spread over SEEDS seeds (default 5) numbered from FIRST_SEED (default 1).
// Prints each broken invariant with its seed and step, then the totals; exits 1 on any failure,
// 2 on a bad command line. One seed alone replays a failure: chainup_soak TAPS_OF_ONE_SEED 1 SEED.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/backends/ChildProcess.h"
#include "engine/base/Screen.h"
#include "engine/storage/Log.h"
#include "engine/storage/SettingsError.h"
#include "game/core/config/Configuration.h"
#include "tools/soak/SharedMemory.h"
#include "tools/soak/SharedNote.h"
#include "tools/soak/SoakRun.h"
#include "tools/soak/SoakTotals.h"

namespace {

// A game that crashes again at every start plays nothing more on its seed.
constexpr int kCrashesWithoutATap = 3;

std::optional<std::int64_t> PositiveNumber(const char* text) {
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used == std::string(text).size() && value > 0) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void PrintTotals(const soak::SoakTotals& totals, std::int64_t seeds, double seconds) {
    std::cout << "taps " << totals.taps << ", steps " << totals.steps << ", seeds " << seeds << ", games lost "
              << totals.losses << ", try again " << totals.tryAgains << ", pauses " << totals.pauses << ", restarts "
              << totals.restarts << " (restores compared " << totals.checkedRestores << "), kills " << totals.kills
              << ", crashes " << totals.crashes << ", game time " << static_cast<std::int64_t>(totals.gameSeconds)
              << " s, wall time " << seconds << " s, failures " << totals.failures << '\n';
}

std::filesystem::path NewDataFolder(std::uint64_t seed) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("chainup-soak-" + std::to_string(seed) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder like " + pattern);
    return pattern;
}

// What the child processes of a seed leave for the parent, in shared memory.
struct SeedState {
    soak::SoakTotals totals;
    soak::SharedNote where;
    bool cannotStart = false;
};

// Plays one seed in child processes, one stretch of play each: a crash in the game ends only its
// child, and the game starts again on the same folder, as a player would.
void PlaySeed(std::uint64_t seed, std::int64_t tapGoal, SeedState& state) {
    soak::SoakTotals& totals = state.totals;
    const std::filesystem::path dataDir = NewDataFolder(seed);
    int crashesWithoutATap = 0;
    for (int leg = 0; totals.taps < tapGoal; ++leg) {
        if (crashesWithoutATap == kCrashesWithoutATap) {
            std::cout << "seed " << seed << ": given up after " << kCrashesWithoutATap
                      << " crashes in a row without a tap" << std::endl;
            break;
        }
        const std::int64_t tapsBefore = totals.taps;
        const auto stretch = [&](int) {
            soak::SoakRun run(seed, leg, dataDir, tapGoal, totals, state.where, std::cout);
            engine::Log::SetSink([&run](engine::LogLevel level, std::string_view message) {
                if (level == engine::LogLevel::Error) run.LogError(std::string(message));
            });
            state.cannotStart = !run.Play();
            return 0;
        };
        // The child exits in full, so that a sanitizer build checks it for leaks.
        const engine::ChildEnding ending = engine::ChildProcess(stretch, engine::ChildExit::Exit).Wait();
        if (state.cannotStart) break;
        if (ending.Succeeded()) continue;
        crashesWithoutATap = totals.taps == tapsBefore ? crashesWithoutATap + 1 : 0;
        ++totals.crashes;
        ++totals.failures;
        std::cout << "FAIL " << state.where.Get() << "\n  the game " << ending.Describe()
                  << "; it starts again on the same folder" << std::endl;
    }
    if (totals.failures > 0) {
        std::cout << "seed " << seed << ": its data folder is kept in " << dataDir.string() << std::endl;
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

}  // namespace

int main(int argc, char** argv) {
    const char* defaults[] = {"100000", "5", "1"};
    std::optional<std::int64_t> numbers[3];
    for (int i = 0; i < 3; ++i) numbers[i] = PositiveNumber(i + 1 < argc ? argv[i + 1] : defaults[i]);
    if (argc > 4 || !numbers[0] || !numbers[1] || !numbers[2]) {
        std::cerr << "usage: chainup_soak [TAPS] [SEEDS] [FIRST_SEED]  (positive whole numbers)\n";
        return 2;
    }
    const std::int64_t taps = *numbers[0], seeds = *numbers[1], firstSeed = *numbers[2];

    engine::Screen::SetSize(1080, 1920);
    try {
        game::Configuration::LoadAll();
    } catch (const engine::SettingsError& error) {
        std::cerr << "chainup_soak: " << error.what() << '\n';
        return 1;
    }

    auto& seedState = *new (soak::SharedMemory(sizeof(SeedState))) SeedState;
    const auto started = std::chrono::steady_clock::now();
    soak::SoakTotals totals;
    for (std::int64_t i = 0; i < seeds; ++i) {
        const auto seed = static_cast<std::uint64_t>(firstSeed + i);
        const std::int64_t tapGoal = taps / seeds + (i < taps % seeds ? 1 : 0);
        seedState = {};
        PlaySeed(seed, tapGoal, seedState);
        totals += seedState.totals;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    PrintTotals(totals, seeds, elapsed.count());
    return totals.failures == 0 ? 0 : 1;
}
