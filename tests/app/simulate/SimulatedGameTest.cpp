#include "app/simulate/SimulatedGame.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/simulate/Policy.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ResetGame.h"
#include "tests/support/TempFolder.h"

using namespace chainup::simulate;
using testing_support::GameFixture;

namespace {

constexpr int kTaps = 12;

struct Played {
    std::vector<Cell> taps;
    std::vector<std::string> dumps;  // after every settle
    Measures measures;
};

Played Simulate(PolicyKind policy, std::uint64_t seed) {
    testing_support::TempFolder folder;
    testing_support::ResetGame(folder.Path(), seed);
    Played played;
    played.measures = PlayGame({.seed = seed, .policy = policy, .maxTaps = kTaps},
                               [&](const Cell& tap, chainup::GameSession& session) {
                                   played.taps.push_back(tap);
                                   played.dumps.push_back(session.Dump().dump());
                               });
    return played;
}

// The runner's script for the same taps, played on the same fresh board and seed.
std::vector<std::string> RunAsScript(const std::vector<Cell>& taps, std::uint64_t seed) {
    GameFixture game({.seed = seed, .tutorialDone = true, .saves = chainup::SaveKeeping::InMemory});
    std::string script = "settle\n";
    for (const Cell& tap : taps)
        script += "tap " + std::to_string(tap.column) + " " + std::to_string(tap.row) + "\nsettle\ndump\n";
    std::istringstream input(script);
    std::ostringstream out;
    chainup::RunScript(chainup::ParseScript(input), game.Session(), out);
    std::vector<std::string> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) dumps.push_back(line);
    return dumps;
}

class SimulatedGameTest : public ::testing::TestWithParam<PolicyKind> {};

TEST_P(SimulatedGameTest, IsTheGameTheRunnerPlaysWithTheSameSeedAndTaps) {
    const std::uint64_t seed = GameSeed(11, 3);
    const Played played = Simulate(GetParam(), seed);
    ASSERT_FALSE(played.taps.empty());
    EXPECT_EQ(RunAsScript(played.taps, seed), played.dumps);
    EXPECT_EQ(played.measures.taps, static_cast<int>(played.taps.size()));
}

TEST_P(SimulatedGameTest, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
    const Played first = Simulate(GetParam(), 5);
    EXPECT_EQ(Simulate(GetParam(), 5).dumps, first.dumps);
    EXPECT_NE(Simulate(GetParam(), 6).dumps, first.dumps);
}

INSTANTIATE_TEST_SUITE_P(Policies, SimulatedGameTest,
                         ::testing::Values(PolicyKind::Random, PolicyKind::Greedy, PolicyKind::Lookahead),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

TEST(SimulatedGameLimitTest, AGameStopsAtTheTapLimitAndSaysSo) {
    const Played played = Simulate(PolicyKind::Lookahead, 9);
    EXPECT_EQ(played.measures.taps, kTaps);
    EXPECT_TRUE(played.measures.hitMaxTaps);
}

}  // namespace
