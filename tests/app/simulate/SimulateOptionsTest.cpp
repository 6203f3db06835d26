/*
 * Feeds argument lists to the parsers of the simulate and replay command lines. A good list is
 * checked field by field in the options returned; a bad one must throw UsageError with a message
 * that holds a given fragment. ParseSimulateOptions takes the core count as an argument, and can
 * take an environment lookup too, so the expected values do not depend on the machine that runs
 * the tests.
 */
#include "app/simulate/SimulateOptions.h"

#include <gtest/gtest.h>

#include "app/Options.h"

using namespace chainup::simulate;
using chainup::UsageError;

namespace {

using Arguments = std::vector<std::string>;

TEST(SimulateOptionsTest, EveryOptionIsRead) {
    // Games, jobs, policy and tap limit differ here from the defaults checked in the next test, so
    // an option accepted but then dropped would show. The 3 of --jobs must also win over the core
    // count of 8.
    const SimulateOptions options =
        ParseSimulateOptions({"--resources", "a", "--compare", "b", "--games", "50", "--seed", "9", "--jobs", "3",
                              "--policy", "lookahead", "--max-taps", "70", "--shard", "2/5", "--out", "o"},
                             8);
    EXPECT_EQ(options.resources, "a");
    EXPECT_EQ(options.compare, "b");
    EXPECT_EQ(options.games, 50);
    EXPECT_EQ(options.seed, 9u);
    EXPECT_EQ(options.jobs, 3);
    // --policy fills the same list as --policies, with a single entry.
    EXPECT_EQ(options.policies, std::vector<PolicyChoice>{PolicyKind::Lookahead});
    EXPECT_EQ(options.maxTaps, 70);
    EXPECT_EQ(options.shard.index, 2);
    EXPECT_EQ(options.shard.count, 5);
    EXPECT_EQ(options.out, "o");
}

TEST(SimulateOptionsTest, DefaultsUseEveryCore) {
    const SimulateOptions options = ParseSimulateOptions({"--out", "o"}, 12);
    EXPECT_EQ(options.games, 1000);
    EXPECT_EQ(options.jobs, 12);
    EXPECT_EQ(options.maxTaps, 10'000);
    EXPECT_EQ(options.policies, std::vector<PolicyChoice>{PolicyKind::Random});
    // std::thread::hardware_concurrency may return 0 when it cannot tell, so a core count of 0
    // must still give one job, although --jobs itself refuses 0.
    EXPECT_EQ(ParseSimulateOptions({"--out", "o"}, 0).jobs, 1);
}

TEST(SimulateOptionsTest, PoliciesAreReadInTheirOrder) {
    const SimulateOptions options =
        ParseSimulateOptions({"--policies", "random,softmax:0.5,rollouts:200", "--out", "o"}, 4);
    // The number after the colon lands in a different member for each kind: 0.5 in the second, 200
    // in the third with the second at 0. The outer parentheses keep the macro from splitting the
    // list at its commas.
    EXPECT_EQ(options.policies, (std::vector<PolicyChoice>{
                                    PolicyKind::Random, {PolicyKind::Softmax, 0.5}, {PolicyKind::Rollouts, 0, 200}}));
}

TEST(SimulateOptionsTest, MergeTakesFoldersUntilTheNextOption) {
    // --merge has no fixed number of values, so it must stop at --out and leave that option its
    // own value.
    const SimulateOptions options = ParseSimulateOptions({"--merge", "a", "b", "c", "--out", "o"}, 4);
    EXPECT_EQ(options.merge, (Arguments{"a", "b", "c"}));
    EXPECT_EQ(options.out, "o");
}

TEST(SimulateOptionsTest, AnAutoShardIsReadFromTheEnvironmentGiven) {
    // Stands in for the process environment, so a PARALLEL_SEQ set around the test run changes
    // nothing. The return type is spelled out because the two returns have different types.
    const auto parallel = [](const std::string& name) -> std::optional<std::string> {
        if (name == "PARALLEL_SEQ") return "3";
        return std::nullopt;
    };
    const SimulateOptions options = ParseSimulateOptions({"--shard", "auto/4", "--out", "o"}, 4, parallel);
    EXPECT_EQ(options.shard.index, 3);
    EXPECT_EQ(options.shard.count, 4);
}

TEST(SimulateOptionsTest, TheShardHoldsEveryMthGame) {
    // The shard index counts from 1 but games count from 0: shard 2 of 3 holds the games with
    // index % 3 == 1, so 1 and 4. Game 0 falls to shard 1 and game 5 to shard 3.
    const Shard shard{2, 3};
    EXPECT_FALSE(shard.Holds(0));
    EXPECT_TRUE(shard.Holds(1));
    EXPECT_TRUE(shard.Holds(4));
    EXPECT_FALSE(shard.Holds(5));
}

TEST(SimulateOptionsTest, BadCommandLinesNameTheirFault) {
    struct Case {
        Arguments arguments;
        std::string message;
    };
    // After the first three, each case gives a good --out, so its absence cannot be the fault
    // reported. Numbers are tried on both sides of their range: --games refuses 0 and 10000001,
    // and the long --seed is above the 64-bit maximum of about 1.8e19. 1e3 is refused for its
    // form, as 1000 is a valid count.
    const Case cases[] = {
        {{}, "needs --out"},
        {{"--out"}, "--out needs a value"},
        {{"--out", ""}, "--out needs a value"},
        {{"--out", "o", "--games", "0"}, "--games expects"},
        {{"--out", "o", "--games", "-3"}, "--games expects"},
        {{"--out", "o", "--games", "10000001"}, "--games expects"},
        {{"--out", "o", "--games", "1e3"}, "--games expects"},
        {{"--out", "o", "--jobs", "0"}, "--jobs expects"},
        {{"--out", "o", "--jobs", "999"}, "--jobs expects"},
        {{"--out", "o", "--seed", "-1"}, "--seed expects"},
        {{"--out", "o", "--seed", "99999999999999999999"}, "--seed expects"},
        {{"--out", "o", "--policy", "clever"}, "--policy expects"},
        {{"--out", "o", "--policies", "random,softmax:-1"}, "--policies expects"},
        {{"--out", "o", "--policies", "random,"}, "--policies expects"},
        {{"--out", "o", "--policies", "greedy,greedy"}, "names greedy twice"},
        {{"--out", "o", "--policy", "greedy", "--policies", "random"}, "give one of --policy and --policies"},
        {{"--out", "o", "--max-taps", "0"}, "--max-taps expects"},
        {{"--out", "o", "--shard", "3/2"}, "--shard expects"},
        {{"--out", "o", "--shard", "0/2"}, "--shard expects"},
        {{"--out", "o", "--shard", "1/0"}, "--shard expects"},
        {{"--out", "o", "--shard", "12"}, "--shard expects"},
        {{"--out", "o", "--shard", "1/2/3"}, "--shard expects"},
        {{"--out", "o", "--frobnicate"}, "unknown argument \"--frobnicate\""},
        {{"--out", "o", "--merge"}, "--merge needs at least one"},
        {{"--out", "o", "--merge", "a", "--games", "3"}, "--merge joins finished outputs"},
        {{"--out", "o", "--partial"}, "--partial is for --merge"},
    };
    for (const Case& c : cases) {
        try {
            ParseSimulateOptions(c.arguments, 4);
            // Reached when the parser returns instead of throwing. It records the failure without
            // leaving the loop, so the later cases still run.
            ADD_FAILURE() << "accepted: " << ::testing::PrintToString(c.arguments);
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(ReplayOptionsTest, ReadsTheGameAndRefusesWhatCannotReplayIt) {
    const ReplayOptions options = ParseReplayOptions(
        {"--seed", "42", "--policy", "greedy", "--resources", "r", "--offscreen", "--screenshot", "s.png"});
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.policy, PolicyKind::Greedy);
    EXPECT_EQ(options.resources, "r");
    EXPECT_TRUE(options.offscreen);
    EXPECT_EQ(options.screenshot, "s.png");
    // A run folder and a game index together replace --seed, and the policy stays unset instead of
    // taking a default.
    const ReplayOptions ofRun = ParseReplayOptions({"--run", "out", "--game", "7"});
    EXPECT_EQ(ofRun.run, "out");
    EXPECT_EQ(ofRun.game, 7);
    EXPECT_EQ(ofRun.policy, std::nullopt);
    // --games is an option of the simulate parser but unknown to this one. --run and --game are
    // refused alone, and together they refuse --seed and --max-taps, whose values come from the
    // run.
    const std::pair<Arguments, std::string> bad[] = {
        {{}, "needs --seed"},
        {{"--seed", "x"}, "--seed expects"},
        {{"--seed", "1", "--screenshot", "s.png"}, "--screenshot needs --offscreen"},
        {{"--seed", "1", "--policy", ""}, "--policy needs a value"},
        {{"--seed", "1", "--games", "3"}, "unknown argument"},
        {{"--run", "r"}, "--run OUTDIR and --game I go together"},
        {{"--game", "2"}, "--run OUTDIR and --game I go together"},
        {{"--run", "r", "--game", "-1"}, "--game expects"},
        {{"--run", "r", "--game", "2", "--seed", "5"}, "--run gives the game's seed and tap limit"},
        {{"--run", "r", "--game", "2", "--max-taps", "5"}, "--run gives the game's seed and tap limit"},
    };
    for (const auto& [arguments, message] : bad) {
        try {
            ParseReplayOptions(arguments);
            ADD_FAILURE() << "accepted: " << ::testing::PrintToString(arguments);
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
