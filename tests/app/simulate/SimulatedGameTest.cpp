/*
 * Checks that a game simulated on the rules model is the game the scene plays. A policy first
 * plays a seed through PlayGame, which records its taps and the text of each turn. The same taps
 * and seed then go through the scene, as a script whose dumps become turn texts again, or through
 * PlaySceneGame, which returns measures. Both sides must start from the same seed and a fresh
 * state, or the turns cannot match.
 */
#include "app/simulate/SimulatedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Script.h"
#include "app/simulate/Policy.h"
#include "tests/support/GameFixture.h"
#include "tests/support/GoldenGames.h"
#include "tests/support/ResetGame.h"
#include "tests/support/TempFolder.h"

using namespace chainup::simulate;
using testing_support::GameFixture;

namespace chainup::simulate {
// gtest prints a parameter by its name, not its bytes.
void PrintTo(const PolicyChoice& choice, std::ostream* out) { *out << NameOf(choice); }
}  // namespace chainup::simulate

namespace {

// The default tap limit of Simulate; the tap limit test needs a game that lasts at least this
// long.
constexpr int kTaps = 12;

// taps and turns grow together, one entry for each turn, so the same index in both means the same
// turn.
struct Played {
    std::vector<Cell> taps;
    std::vector<std::string> turns;  // after every turn, as the golden games write them
    Measures measures;
};

Played Simulate(const PolicyChoice& policy, std::uint64_t seed, int maxTaps = kTaps) {
    testing_support::TempFolder folder;
    testing_support::ResetGame(folder.Path(), seed);
    Played played;
    played.measures = PlayGame({.seed = seed, .policy = policy, .maxTaps = maxTaps},
                               [&](const Cell& tap, const game::rules::Game& game) {
                                   // The turn is turned into text here because game is a reference
                                   // to the running game, which the next tap changes.
                                   played.taps.push_back(tap);
                                   played.turns.push_back(TurnText(testing_support::TurnOf(game, tap.column, tap.row)));
                               });
    return played;
}

// A line of the runner's dump, written as a golden turn.
std::string TurnFromDump(const Cell& tap, const std::string& dump) {
    // The tap comes from the caller; the board, counts and state come from the dump.
    const auto json = nlohmann::json::parse(dump);
    return testing_support::TurnText(
        {tap.column, tap.row, testing_support::BoardText(json["board"].get<chainup::Board>()), json["taps"].get<int>(),
         json["score"].get<int>(), json["best"].get<int>(), json["state"].get<std::string>()});
}

// The runner's script for the same taps, played in the scene on the same fresh board and seed:
// each settled turn as the golden games write it.
std::vector<std::string> RunAsScript(const std::vector<Cell>& taps, std::uint64_t seed) {
    GameFixture game({.seed = seed, .tutorialDone = true, .saves = chainup::SaveKeeping::InMemory});
    // This first settle has no dump, so the output holds one line for each tap. Each tap then
    // settles before its dump, which shows the board at rest.
    std::string script = "settle\n";
    for (const Cell& tap : taps)
        script += "tap " + std::to_string(tap.column) + " " + std::to_string(tap.row) + "\nsettle\ndump\n";
    std::istringstream input(script);
    std::ostringstream out;
    chainup::RunScript(chainup::ParseScript(input), game.Session(), out);
    std::vector<std::string> turns;
    std::istringstream lines(out.str());
    // turns.size() is the index of the line being read, which pairs the first dump with taps[0],
    // the second with taps[1] and so on.
    for (std::string line; std::getline(lines, line);) turns.push_back(TurnFromDump(taps[turns.size()], line));
    return turns;
}

class SimulatedGameTest : public ::testing::TestWithParam<PolicyChoice> {};

// The rules model is the game the scene plays: many games, turn by turn, and their rows.
TEST_P(SimulatedGameTest, IsTheGameTheSceneSettlesOnWithTheSameSeedAndTaps) {
    for (int index = 0; index < 12; ++index) {
        const std::uint64_t seed = GameSeed(11, index);
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Played played = Simulate(GetParam(), seed, 150);
        // With no taps the turn loop below would compare nothing and pass.
        ASSERT_FALSE(played.taps.empty());
        const std::vector<std::string> scene = RunAsScript(played.taps, seed);
        ASSERT_EQ(scene.size(), played.turns.size());
        // Stops at the first turn that differs, as the turns after it would mostly differ as a
        // result.
        for (std::size_t t = 0; t < scene.size(); ++t) ASSERT_EQ(scene[t], played.turns[t]) << "turn " << t;
        EXPECT_EQ(played.measures.taps, static_cast<int>(played.taps.size()));
        const testing_support::TempFolder folder;
        // PlaySceneGame is a further playing of the same game, so it gets its own folder and a
        // reset to the same seed.
        testing_support::ResetGame(folder.Path(), seed);
        EXPECT_EQ(PlaySceneGame({seed, GetParam(), 150}, played.taps), played.measures);
    }
}

TEST_P(SimulatedGameTest, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
    const Played first = Simulate(GetParam(), 5);
    // Policies that draw random numbers must take them from the seed alone for this to hold.
    EXPECT_EQ(Simulate(GetParam(), 5).turns, first.turns);
    EXPECT_NE(Simulate(GetParam(), 6).turns, first.turns);
}

INSTANTIATE_TEST_SUITE_P(Policies, SimulatedGameTest,
                         ::testing::Values(PolicyKind::Random, PolicyKind::Greedy, PolicyKind::Lookahead,
                                           PolicyChoice(PolicyKind::Softmax, 0.5),
                                           PolicyChoice(PolicyKind::Rollouts, 0, 20)),
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so softmax:0.5 would become softmax_0_5.
                             std::string name = NameOf(info.param);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// What a replay's screenshot shows of a lost game: its lose screen, open, with the final score,
// where the board's own score has gone back to 0.
TEST(SimulatedGameEndTest, ALostGameComesToRestOnItsLoseScreenWithTheFinalScore) {
    const Played played = Simulate(PolicyKind::Greedy, 21, 10'000);
    // The limit of 10'000 must not be what ended the game, or there is no lose screen. The score
    // must be above 0 to differ from the 0 the board goes back to.
    ASSERT_FALSE(played.measures.hitMaxTaps);
    ASSERT_GT(played.measures.score, 0);
    const testing_support::TempFolder folder;
    testing_support::ResetGame(folder.Path(), 21);
    nlohmann::json end;
    PlaySceneGame({21, PolicyKind::Greedy, 10'000}, played.taps, [&](const Cell&, chainup::GameSession& session) {
        if (nlohmann::json(session.Dump())["state"] != "GameOverLose") return;
        // Rest comes before the dump so that the lose screen has finished opening when its texts
        // are read.
        session.Rest();
        end = session.Dump();
    });
    // end starts as a JSON null and stays so if no turn reached the lost state.
    ASSERT_FALSE(end.is_null()) << "the game was not lost";
    EXPECT_EQ(end["score"], 0);
    EXPECT_EQ(end["screens"], nlohmann::json::array({"GameoverLose"}));
    const auto texts = end["texts"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Your score: " + std::to_string(played.measures.score)),
              texts.end())
        << end["texts"];
}

TEST(SimulatedGameLimitTest, AGameStopsAtTheTapLimitAndSaysSo) {
    const Played played = Simulate(PolicyKind::Lookahead, 9);
    EXPECT_EQ(played.measures.taps, kTaps);
    EXPECT_TRUE(played.measures.hitMaxTaps);
}

}  // namespace
