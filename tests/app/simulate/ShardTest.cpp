/*
 * Checks how the text of --shard becomes an index and a count, above all when "auto" takes them
 * from a scheduler's variables. ParseShard gets its environment as a function over a map, so the
 * variables of the machine running the tests play no part. Accepted cases compare the index, count
 * and source, while refused ones must throw a UsageError whose message holds the expected words.
 */
#include "app/simulate/Shard.h"

#include <gtest/gtest.h>

#include <map>

#include "app/Options.h"

using namespace chainup::simulate;

namespace {

using Variables = std::map<std::string, std::string>;

// The map is captured by value, so the function may outlive its argument, as it must for a
// temporary. An unset variable gives nullopt while an empty one gives "": a PARALLEL_SEQ of "" is
// refused as a bad value, not passed over.
Environment Of(const Variables& variables) {
    return [variables](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

// Leaves out the step and the maximum, which the tests add where they matter.
Variables SlurmArray(const std::string& id, const std::string& count, const std::string& min) {
    return {{"SLURM_ARRAY_TASK_ID", id}, {"SLURM_ARRAY_TASK_COUNT", count}, {"SLURM_ARRAY_TASK_MIN", min}};
}

TEST(ShardTest, AutoTakesTheShardFromItsScheduler) {
    struct Case {
        std::string text;
        Variables variables;
        int index, count;
        std::string source;
    };
    Variables stepped = SlurmArray("13", "4", "1");
    // The task ids are 1, 5, 9 and 13, so id 13 is shard (13 - 1) / 4 + 1 = 4.
    stepped["SLURM_ARRAY_TASK_STEP"] = "4";
    stepped["SLURM_ARRAY_TASK_MAX"] = "13";
    // JOB_COMPLETION_INDEX counts from 0 and PARALLEL_SEQ from 1, so index 4 and sequence 5 would
    // both mean shard 5. A shard given in numbers ignores the environment and has an empty source.
    const Case cases[] = {
        {"auto", SlurmArray("0", "8", "0"), 1, 8, "Slurm's SLURM_ARRAY_TASK_ID=0"},
        // An array from 1: its first task is the first shard, its last the last.
        {"auto", SlurmArray("1", "8", "1"), 1, 8, "Slurm's SLURM_ARRAY_TASK_ID=1"},
        {"auto/8", SlurmArray("8", "8", "1"), 8, 8, "Slurm's SLURM_ARRAY_TASK_ID=8"},
        {"auto", stepped, 4, 4, "Slurm's SLURM_ARRAY_TASK_ID=13"},
        {"auto/5", {{"JOB_COMPLETION_INDEX", "0"}}, 1, 5, "JOB_COMPLETION_INDEX=0"},
        {"auto/5", {{"JOB_COMPLETION_INDEX", "4"}}, 5, 5, "JOB_COMPLETION_INDEX=4"},
        {"auto/4", {{"PARALLEL_SEQ", "1"}}, 1, 4, "PARALLEL_SEQ=1"},
        {"auto/4", {{"PARALLEL_SEQ", "4"}, {"PATH", "/bin"}}, 4, 4, "PARALLEL_SEQ=4"},
        {"3/7", {{"PARALLEL_SEQ", "1"}}, 3, 7, ""},
    };
    for (const Case& c : cases) {
        const Shard shard = ParseShard(c.text, 100, Of(c.variables));
        EXPECT_EQ(shard.index, c.index) << c.text << " " << c.source;
        EXPECT_EQ(shard.count, c.count) << c.text << " " << c.source;
        EXPECT_EQ(shard.source, c.source) << c.text;
    }
    EXPECT_EQ(ParseShard("auto/4", 100, Of({{"PARALLEL_SEQ", "2"}})).Describe(), "2/4, from PARALLEL_SEQ=2");
}

TEST(ShardTest, AutoRefusesAnEnvironmentThatGivesNoSoundShard) {
    // Without the minimum the place in the array is open: id 3 is the fourth task of 0 to 3 but
    // the third of 1 to 4.
    Variables noMin = SlurmArray("3", "4", "0");
    noMin.erase("SLURM_ARRAY_TASK_MIN");
    Variables gap = SlurmArray("5", "3", "1");
    gap["SLURM_ARRAY_TASK_MAX"] = "9";  // --array=1,5,9 without a step: not 1 to 3
    // With a step of 2 the ids would be 1, 3, 5 and 7, so 6 is none of them.
    Variables offStep = SlurmArray("6", "4", "1");
    offStep["SLURM_ARRAY_TASK_STEP"] = "2";
    // No scheduler variable is set in either case, with or without a count, and the message must
    // then name the three that were looked for.
    const std::pair<std::string, Variables> neither[] = {{"auto", {}}, {"auto/4", {{"PATH", "/bin"}}}};
    for (const auto& [text, variables] : neither) {
        try {
            ParseShard(text, 100, Of(variables));
            // Reached only if nothing was thrown; the failure is noted and the loop goes on.
            ADD_FAILURE() << "accepted " << text;
        } catch (const chainup::UsageError& error) {
            for (const char* name : {"SLURM_ARRAY_TASK_ID", "JOB_COMPLETION_INDEX", "PARALLEL_SEQ"})
                EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
    struct Case {
        std::string text;
        Variables variables;
        std::string message;
    };
    // A count in the text must agree with the Slurm array's own, so auto/4 refuses 8 tasks. Ids
    // outside the array are refused at both ends: with 4 tasks from 1, both 0 and 5 fail. The
    // limit of 100 given to ParseShard is what 2000 tasks exceed, and malformed text is refused
    // even beside a good variable.
    const Case cases[] = {
        {"auto", {{"JOB_COMPLETION_INDEX", "2"}}, "gives no count of shards: give --shard auto/M"},
        {"auto", {{"PARALLEL_SEQ", "2"}}, "gives no count of shards"},
        {"auto/4", {{"JOB_COMPLETION_INDEX", "4"}}, "JOB_COMPLETION_INDEX is 4, past the last of 4 shards (3)"},
        {"auto/4", {{"PARALLEL_SEQ", "0"}}, "PARALLEL_SEQ is \"0\", not a whole number from 1"},
        {"auto/4", {{"PARALLEL_SEQ", "5"}}, "PARALLEL_SEQ is 5, past the last of 4 shards (4)"},
        {"auto/4", {{"PARALLEL_SEQ", ""}}, "PARALLEL_SEQ is \"\""},
        {"auto/4", {{"PARALLEL_SEQ", " 2"}}, "PARALLEL_SEQ is \" 2\""},
        {"auto/4", {{"JOB_COMPLETION_INDEX", "-1"}}, "JOB_COMPLETION_INDEX is \"-1\""},
        {"auto/4", {{"JOB_COMPLETION_INDEX", "99999999999999999999"}}, "not a whole number"},
        {"auto/4", {{"JOB_COMPLETION_INDEX", "1"}, {"PARALLEL_SEQ", "2"}}, "two schedulers' shards"},
        {"auto/4", SlurmArray("1", "8", "0"), "the Slurm array has 8 tasks"},
        {"auto", SlurmArray("1", "x", "0"), "SLURM_ARRAY_TASK_COUNT is \"x\""},
        {"auto", SlurmArray("1", "0", "0"), "SLURM_ARRAY_TASK_COUNT is \"0\""},
        {"auto", SlurmArray("1", "2000", "0"), "makes 2000 shards, more than 100"},
        {"auto", SlurmArray("0", "4", "1"), "not 4 evenly spaced ones"},
        {"auto", SlurmArray("5", "4", "1"), "not 4 evenly spaced ones"},
        {"auto", noMin, "SLURM_ARRAY_TASK_MIN is not set"},
        {"auto", gap, "not 3 evenly spaced ones"},
        {"auto", offStep, "not 4 evenly spaced ones"},
        {"auto/0", {{"PARALLEL_SEQ", "1"}}, "--shard expects"},
        {"auto/x", {{"PARALLEL_SEQ", "1"}}, "--shard expects"},
        {"autox", {{"PARALLEL_SEQ", "1"}}, "--shard expects"},
    };
    for (const Case& c : cases) {
        try {
            ParseShard(c.text, 100, Of(c.variables));
            ADD_FAILURE() << "accepted " << c.text << ", expected: " << c.message;
        } catch (const chainup::UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
