/*
 * Turns the text of --shard into the slice of games this process plays. K/M is checked and taken
 * as given, while "auto" goes to SchedulerReader, which looks for the one scheduler whose variable
 * is set and converts its numbering to the same 1-based index. The environment is passed in as a
 * function, so the parsing itself never reads the process's own variables. Input that does not fit
 * ends in a UsageError, before a Shard is returned.
 */
#include "app/simulate/Shard.h"

#include <cstdlib>
#include <limits>
#include <string_view>
#include <vector>

#include "app/NumberArgument.h"
#include "app/Options.h"

namespace chainup::simulate {

namespace {

constexpr const char* kSlurmId = "SLURM_ARRAY_TASK_ID";
constexpr const char* kKubernetesIndex = "JOB_COMPLETION_INDEX";
constexpr const char* kParallelSeq = "PARALLEL_SEQ";

// What auto reads: one scheduler's variables, and the count the command line gave.
class SchedulerReader {
public:
    SchedulerReader(std::string option, std::optional<int> count, int maxCount, const Environment& environment)
        : option_(std::move(option)), count_(count), maxCount_(maxCount), environment_(environment) {}

    Shard Read() const {
        // All three names are looked up, not just the first one set, so that two schedulers at
        // once are refused instead of one being picked silently.
        std::vector<const char*> found;
        for (const char* name : {kSlurmId, kKubernetesIndex, kParallelSeq})
            if (environment_(name)) found.push_back(name);
        if (found.empty())
            throw UsageError(option_ + " found no shard in the environment: it looks for " + kSlurmId +
                             " (a Slurm job array), " + kKubernetesIndex + " (a Kubernetes Indexed Job) and " +
                             kParallelSeq + " (GNU parallel)");
        if (found.size() > 1)
            throw UsageError(option_ + " found two schedulers' shards, " + found[0] + " and " + found[1] +
                             ": give --shard K/M");
        // The string_view makes this a comparison of the text, not of the pointers.
        if (std::string_view(found[0]) == kSlurmId) return Slurm();
        if (std::string_view(found[0]) == kKubernetesIndex)
            return Counted(kKubernetesIndex, 0, "the Job's completions");
        return Counted(kParallelSeq, 1, "the jobs parallel starts");
    }

private:
    // The variable as a whole number from `min`; none when unset and not `required`.
    std::optional<long long> Number(const char* name, long long min, bool required) const {
        const auto text = environment_(name);
        if (!text) {
            // The message can name Slurm because only Slurm's variables can be missing here:
            // Counted asks for a variable that Read has already found.
            if (required) throw UsageError(option_ + ": " + name + " is not set, yet " + kSlurmId + " is");
            return std::nullopt;
        }
        long long value = 0;
        if (!ParseNumber(*text, value) || value < min || value > kLargest)
            throw UsageError(option_ + ": " + name + " is \"" + *text + "\", not a whole number from " +
                             std::to_string(min) + " to " + std::to_string(kLargest));
        return value;
    }

    // The ids may start anywhere and skip evenly. For ids 10, 14 and 18, MIN is 10, STEP is 4 and
    // COUNT is 3, so task 14 gets (14 - 10) / 4 + 1 = 2, shard 2/3.
    Shard Slurm() const {
        const long long id = *Number(kSlurmId, 0, true);
        const long long tasks = *Number("SLURM_ARRAY_TASK_COUNT", 1, true);
        const long long min = *Number("SLURM_ARRAY_TASK_MIN", 0, true);
        const long long step = Number("SLURM_ARRAY_TASK_STEP", 1, false).value_or(1);
        // MAX exposes a list with gaps: for ids 1, 2 and 5 with a step of 1, three tasks should
        // end at 3, not 5. When it is unset only this check is skipped, and the id must still fall
        // on a step within the count.
        const auto max = Number("SLURM_ARRAY_TASK_MAX", 0, false);
        // Only an evenly spaced range of ids numbers the tasks 1 to COUNT.
        if ((max && *max != min + (tasks - 1) * step) || id < min || (id - min) % step != 0 ||
            (id - min) / step >= tasks)
            throw UsageError(option_ + ": the Slurm array's ids are not " + std::to_string(tasks) +
                             " evenly spaced ones from SLURM_ARRAY_TASK_MIN, with task " + std::to_string(id) +
                             " among them: submit it as --array=FIRST-LAST[:STEP], or give --shard K/M");
        // A count given as auto/M does not override Slurm's, it has to agree with it.
        if (count_ && *count_ != tasks)
            throw UsageError(option_ + ": the Slurm array has " + std::to_string(tasks) +
                             " tasks (SLURM_ARRAY_TASK_COUNT)");
        return Checked((id - min) / step + 1, tasks, std::string("Slurm's ") + kSlurmId + "=" + std::to_string(id));
    }

    // A scheduler that numbers its processes from `first` and leaves the count to the command line.
    Shard Counted(const char* name, int first, const char* countIs) const {
        if (!count_)
            throw UsageError(option_ + ": " + name + " gives no count of shards: give --shard auto/M, M " + countIs);
        const long long value = *Number(name, first, true);
        // With four shards the last value is 3 when counting from 0 and 4 when counting from 1.
        // Both become index 4 below.
        const long long last = *count_ - 1 + first;
        if (value > last)
            throw UsageError(option_ + ": " + name + " is " + std::to_string(value) + ", past the last of " +
                             std::to_string(*count_) + " shards (" + std::to_string(last) + ")");
        return Checked(value - first + 1, *count_, std::string(name) + "=" + std::to_string(value));
    }

    // A count from the command line is already within the limit, so this check matters for
    // Slurm's. Since the index is at most the count, neither cast to int loses anything.
    Shard Checked(long long index, long long count, std::string source) const {
        if (count > maxCount_)
            throw UsageError(option_ + ": " + source + " makes " + std::to_string(count) + " shards, more than " +
                             std::to_string(maxCount_));
        return {static_cast<int>(index), static_cast<int>(count), std::move(source)};
    }

    // Large enough for any scheduler's numbers, small enough that no sum of them overflows.
    static constexpr long long kLargest = std::numeric_limits<int>::max();

    std::string option_;
    std::optional<int> count_;
    int maxCount_;
    // Held by reference, so the environment must outlive the reader. ParseShard builds and uses
    // the reader in a single expression.
    const Environment& environment_;
};

}  // namespace

std::string Shard::Describe() const {
    const std::string text = std::to_string(index) + "/" + std::to_string(count);
    return source.empty() ? text : text + ", from " + source;
}

std::optional<std::string> ProcessEnvironment(const std::string& name) {
    // The value is copied at once, because a later change to the environment may invalidate the
    // pointer.
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

Shard ParseShard(const std::string& text, int maxCount, const Environment& environment) {
    const auto slash = text.find('/');
    // Without a slash substr takes the whole text, so "auto" and "auto/4" both give "auto" here.
    const std::string first = text.substr(0, slash);
    std::optional<int> count;
    if (slash != std::string::npos) {
        int value = 0;
        if (!ParseNumber(text.substr(slash + 1), value) || value < 1 || value > maxCount)
            throw UsageError("--shard expects K/M, auto or auto/M with 1 <= K <= M <= " + std::to_string(maxCount) +
                             ", got \"" + text + "\"");
        count = value;
    }
    if (first == "auto") return SchedulerReader("--shard " + text, count, maxCount, environment).Read();
    Shard shard;
    // Only auto may leave out the count: a bare "3" is refused here. K is checked against the M
    // parsed above, so "5/4" is refused too.
    if (!count || !ParseNumber(first, shard.index) || shard.index < 1 || shard.index > *count)
        throw UsageError("--shard expects K/M, auto or auto/M with 1 <= K <= M <= " + std::to_string(maxCount) +
                         ", got \"" + text + "\"");
    // The source stays empty, so Describe gives just "K/M".
    shard.count = *count;
    return shard;
}

}  // namespace chainup::simulate
