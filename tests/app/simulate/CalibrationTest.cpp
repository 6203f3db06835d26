// Calibration on analytics as the game writes them: softmax games played through the scene, their
// reports kept by the game's own reporter in the desktop's analytics file.
#include "app/simulate/Calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/simulate/AnalyticsGames.h"
#include "app/simulate/SimulatedGame.h"
#include "app/simulate/WorkerPool.h"
#include "engine/services/FileAnalytics.h"
#include "tests/support/ResetGame.h"
#include "tests/support/TempFolder.h"

using namespace chainup::simulate;

namespace {

struct SceneGames {
    std::vector<Measures> model;  // the rules model's measures of the games that were lost
    AnalyticsGames analytics;     // what the game's reports say of them
};

// Games of softmax at `temperature` chosen on the rules model, then played through the scene with
// the desktop's analytics installed.
SceneGames PlayThroughScene(double temperature, int games, std::uint64_t runSeed) {
    const testing_support::TempFolder folder;
    const std::string file = folder.Path() + "/analytics.jsonl";
    const auto previous = engine::Analytics::Current();
    engine::Analytics::SetCurrent(std::make_shared<engine::FileAnalytics>(file));
    SceneGames played;
    const PolicyChoice policy(PolicyKind::Softmax, temperature);
    for (int index = 0; index < games; ++index) {
        const std::uint64_t seed = GameSeed(runSeed, index);
        testing_support::ResetGame(folder.Path(), seed);
        std::vector<Cell> taps;
        const GameSetup setup{seed, policy, 10'000};
        const Measures model = PlayGame(setup, [&](const Cell& tap, const game::rules::Game&) { taps.push_back(tap); });
        PlaySceneGame(setup, taps);
        played.model.push_back(model);
    }
    engine::Analytics::SetCurrent(previous);
    std::ifstream in(file);
    played.analytics = ReadAnalyticsGames(in);
    return played;
}

TEST(CalibrationTest, TheGameReportsEachFinishedGameAsTheRulesPlayedIt) {
    const SceneGames played = PlayThroughScene(1.0, 6, 3);
    ASSERT_EQ(played.analytics.games.size(), played.model.size());
    EXPECT_EQ(played.analytics.badLines, 0);
    // game_started and game_finished for each game besides.
    EXPECT_EQ(played.analytics.otherReports, 2 * static_cast<int>(played.model.size()));
    for (std::size_t i = 0; i < played.model.size(); ++i) {
        const game::GameSummary& reported = played.analytics.games[i];
        EXPECT_EQ(reported.taps, played.model[i].taps) << "game " << i;
        EXPECT_EQ(reported.score, played.model[i].score) << "game " << i;
        EXPECT_EQ(reported.bestNumber, played.model[i].bestNumber) << "game " << i;
        EXPECT_GT(reported.seconds, 0.1 * reported.taps) << "game " << i;
        EXPECT_FALSE(reported.resumed);
    }
}

// Measures of softmax games on the rules model, played by worker processes (as the command does).
std::vector<Measures> Softmax(double temperature, int games, std::uint64_t runSeed) {
    const PolicyChoice policy(PolicyKind::Softmax, temperature);
    std::vector<int> indexes(static_cast<std::size_t>(games));
    std::iota(indexes.begin(), indexes.end(), 0);
    std::vector<Measures> measures;
    for (const PlayedGame& game : PlayInWorkers(indexes, 4, [&](int index) {
             const std::uint64_t seed = GameSeed(runSeed, index);
             return PlayedGame{{index, seed, policy, PlayGame({seed, policy, 10'000})}, {}};
         }))
        measures.push_back(game.row.measures);
    return measures;
}

MeasuredGames Measured(const std::vector<Measures>& games) {
    std::vector<double> taps, scores;
    for (const Measures& game : games) {
        taps.push_back(game.taps);
        scores.push_back(game.score);
    }
    return {std::move(taps), std::move(scores)};
}

class CalibrationRecoveryTest : public ::testing::TestWithParam<double> {};

// The real games' file is written as the game writes it (the test above shows the scene reports
// the rules model's measures), read back, and fitted on other seeds. Within 30%: below about 0.3
// every temperature plays as greedy does, so that is where the table stops.
TEST_P(CalibrationRecoveryTest, FindsTheTemperatureTheGamesWerePlayedAtAgain) {
    const double truth = GetParam();
    const testing_support::TempFolder folder;
    const std::string file = folder.Path() + "/analytics.jsonl";
    engine::FileAnalytics analytics(file);
    for (const Measures& game : Softmax(truth, 100, 7))
        analytics.Report(
            game::GameSummary::kEvent,
            game::GameSummary{game.taps, game.score, game.bestNumber, 60, false}.Fields());  // seconds are not fitted
    std::ifstream in(file);
    const AnalyticsGames read = ReadAnalyticsGames(in);
    ASSERT_EQ(read.games.size(), 100u);
    std::vector<Measures> real;
    for (const game::GameSummary& game : read.games) real.push_back({.taps = game.taps, .score = game.score});

    const Calibration fit = FitTemperature(Measured(real), [](double t) { return Measured(Softmax(t, 150, 99)); });
    RecordProperty("fitted", std::to_string(fit.best.temperature));
    EXPECT_LT(std::fabs(std::log(fit.best.temperature / truth)), std::log(1.3)) << "fitted " << fit.best.temperature;
    ASSERT_TRUE(fit.plausible);
    EXPECT_LE(fit.plausible->first, truth);
    EXPECT_GE(fit.plausible->second, truth);
    EXPECT_GT(fit.best.taps.p, kPlausibleP);
}

INSTANTIATE_TEST_SUITE_P(Temperatures, CalibrationRecoveryTest, ::testing::Values(0.5, 1.0, 3.0));

}  // namespace
