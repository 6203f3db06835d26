#pragma once
// The slice of a run's games one process plays: `--shard K/M`, or `--shard auto` (`auto/M`),
// which takes K, and M where it can, from the scheduler that started the process:
//   a Slurm job array    SLURM_ARRAY_TASK_ID of SLURM_ARRAY_TASK_COUNT tasks, whose ids run from
//                        SLURM_ARRAY_TASK_MIN in steps of SLURM_ARRAY_TASK_STEP (1 when unset)
//                        up to SLURM_ARRAY_TASK_MAX;
//   a Kubernetes         JOB_COMPLETION_INDEX, 0 to M - 1: M, the Job's completions, given as
//   Indexed Job          `--shard auto/M`;
//   GNU parallel         PARALLEL_SEQ, 1 to M, with `--shard auto/M`.
// The variables come from outside: each must be a whole number in its range and agree with a
// count given, or the run stops before its first game, naming the variable.
#include <functional>
#include <optional>
#include <string>

namespace chainup::simulate {

struct Shard {
    int index = 1;  // 1-based, as written
    int count = 1;
    std::string source;  // where auto found it, "" when given
    // Whether the game of this index falls in this slice.
    bool Holds(int game) const { return game % count == index - 1; }
    // "K/M", and where auto found it.
    std::string Describe() const;
};

// A variable of the process's environment; none when unset.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> ProcessEnvironment(const std::string& name);

// `text` as --shard gives it, at most `maxCount` shards; throws UsageError naming the fault.
Shard ParseShard(const std::string& text, int maxCount, const Environment& environment);

}  // namespace chainup::simulate
