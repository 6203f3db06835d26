/*
 * Turns the argument lists of simulate and replay into filled option structs, or throws UsageError
 * when something in them does not fit. Each parser hands ForEachOption a callback that converts
 * and range-checks values as they come, while local flags record which options were typed. Rules
 * between options are tested only after that walk, so they hold whatever the order on the command
 * line. The flags are needed because a default such as seed 1 or game 0 is also a value one may
 * type.
 */
#include "app/simulate/SimulateOptions.h"

#include <algorithm>

#include "app/NumberArgument.h"
#include "app/Options.h"
#include "app/simulate/OptionWalk.h"
#include "app/simulate/Sweep.h"

namespace chainup::simulate {

namespace {

// An unreadable name comes back from PolicyFromName as an empty optional; it becomes an error
// naming the option it was typed under, which is why the option is passed in.
PolicyChoice ParsePolicy(const std::string& option, const std::string& name) {
    const auto policy = PolicyFromName(name);
    if (!policy)
        throw UsageError(option +
                         " expects random, greedy, lookahead, softmax:T (T from 0) or rollouts:N (N from 1), got \"" +
                         name + "\"");
    return *policy;
}

// Splits at commas and keeps the order given. "greedy,random" finds the comma at 6, parses
// "greedy", then restarts at 7 and parses "random".
std::vector<PolicyChoice> ParsePolicies(const std::string& list) {
    std::vector<PolicyChoice> policies;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        // After the last comma `comma` is npos, and npos - start still exceeds what is left, so
        // substr takes the rest of the list.
        const PolicyChoice policy = ParsePolicy("--policies", list.substr(start, comma - start));
        // The comparison is between parsed choices, not between the texts typed.
        if (std::find(policies.begin(), policies.end(), policy) != policies.end())
            throw UsageError("--policies names " + NameOf(policy) + " twice");
        policies.push_back(policy);
        if (comma == std::string::npos) return policies;
        start = comma + 1;
    }
}

}  // namespace

const char* SimulateUsageText() {
    return "usage: chainup simulate [--resources DIR] [--compare DIR2] [--games N] [--seed S] [--jobs J]\n"
           "                        [--policy P | --policies P1,P2,...] [--max-taps T]\n"
           "                        [--shard K/M | --shard auto | --shard auto/M] [--trace] --out OUTDIR\n"
           "                        [--sweep File.Field=v1,v2,...]... [--target \"STAT MEASURE LOW..HIGH\"]\n"
           "         P: random, greedy, lookahead, softmax:T (noisy greedy at temperature T) or\n"
           "            rollouts:N (N random playouts a tap)\n"
           "         auto: the shard from SLURM_ARRAY_TASK_ID, JOB_COMPLETION_INDEX or PARALLEL_SEQ\n"
           "       chainup simulate --merge OUTDIR... [--partial] --out OUTDIR\n"
           "       chainup simulate --calibrate FILE [--resources DIR] [--games N] [--seed S] [--jobs J]\n"
           "                        [--max-taps T]\n"
           "         fits softmax:T to the finished games of an analytics file (analytics.jsonl in the\n"
           "         data folder, or the browser's chainup.analytics), playing N games a temperature\n"
           "         (default 2000) on the settings the games were played on (--resources)\n"
           "       chainup replay [--resources DIR] (--seed S [--max-taps T] | --run OUTDIR --game I)\n"
           "                      [--policy P]\n"
           "                      [--headless | --offscreen [--screenshot FILE]]\n";
}

SimulateOptions ParseSimulateOptions(const std::vector<std::string>& arguments, int cores,
                                     const Environment& environment) {
    SimulateOptions options;
    bool jobsGiven = false, playOptionGiven = false, policyGiven = false;
    // The callback calls value() only in branches whose option takes a value, so a bare switch
    // such as --trace asks for none. Returning false reports an option this command does not know.
    ForEachOption(arguments, [&](const std::string& option, auto value, auto rest) {
        // Set by every option but the three that a merge accepts; it is read after the walk, once
        // it is known whether --merge was there.
        playOptionGiven = playOptionGiven || (option != "--merge" && option != "--out" && option != "--partial");
        if (option == "--resources") options.resources = value();
        else if (option == "--compare") options.compare = value();
        else if (option == "--games") options.games = ParseCount(option, value(), 1, kMaxGames);
        else if (option == "--seed") options.seed = ParseSeed(value());
        else if (option == "--jobs") {
            options.jobs = ParseCount(option, value(), 1, kMaxJobs);
            jobsGiven = true;
        } else if (option == "--policy" || option == "--policies") {
            // Both spellings fill the same list, so a second one would silently replace the first.
            if (policyGiven) throw UsageError("give one of --policy and --policies, once");
            policyGiven = true;
            options.policies =
                option == "--policy" ? std::vector{ParsePolicy(option, value())} : ParsePolicies(value());
        } else if (option == "--max-taps") options.maxTaps = ParseCount(option, value(), 1, kMaxTapsLimit);
        else if (option == "--shard") options.shard = ParseShard(value(), kMaxGames, environment);
        else if (option == "--trace") options.trace = true;
        else if (option == "--partial") options.partial = true;
        else if (option == "--sweep") {
            // The parsed sweep is dropped here: the call only checks the text, which is stored as
            // typed and read again through AxesOf.
            const std::string& text = value();
            ParseSweep(text);
            options.sweeps.push_back(text);
        } else if (option == "--target") options.target = ParseTarget(value()).text;
        else if (option == "--out") options.out = value();
        else if (option == "--merge") {
            // An empty list must stop here, because everywhere else an empty `merge` means that
            // games are to be played.
            options.merge = rest();
            if (options.merge.empty()) throw UsageError("--merge needs at least one output folder");
        } else return false;
        return true;
    });
    // An empty --out value counts as missing too.
    if (options.out.empty()) throw UsageError("simulate needs --out OUTDIR");
    if (!options.merge.empty() && playOptionGiven)
        throw UsageError("--merge joins finished outputs and takes only --partial and --out besides");
    if (options.partial && options.merge.empty()) throw UsageError("--partial is for --merge");
    if (!options.sweeps.empty() && options.compare)
        throw UsageError("--sweep compares its own values: give it without --compare");
    // The points are not kept. Building them now lets an error in the sweeps taken together come
    // out while the command line is still being read.
    if (!options.sweeps.empty()) SweepPoints(AxesOf(options));
    // A core count of 0 becomes 1 and one of 512 becomes 256; a typed --jobs is left as it is.
    if (!jobsGiven) options.jobs = std::clamp(cores, 1, kMaxJobs);
    return options;
}

// The game comes from one of two sources, its own seed or a run folder with an index; the checks
// after the walk make sure that exactly one is given.
ReplayOptions ParseReplayOptions(const std::vector<std::string>& arguments) {
    ReplayOptions options;
    bool seedGiven = false, gameGiven = false, maxTapsGiven = false;
    ForEachOption(arguments, [&](const std::string& option, auto value, auto) {
        if (option == "--resources") options.resources = value();
        else if (option == "--seed") {
            options.seed = ParseSeed(value());
            seedGiven = true;
        } else if (option == "--run") options.run = value();
        else if (option == "--game") {
            // Indices start at 0, so the largest run, of kMaxGames games, ends at kMaxGames - 1.
            options.game = ParseCount(option, value(), 0, kMaxGames - 1);
            gameGiven = true;
        } else if (option == "--policy") options.policy = ParsePolicy(option, value());
        else if (option == "--max-taps") {
            options.maxTaps = ParseCount(option, value(), 1, kMaxTapsLimit);
            maxTapsGiven = true;
        } else if (option == "--offscreen") options.offscreen = true;
        else if (option == "--headless") options.headless = true;
        else if (option == "--screenshot") options.screenshot = value();
        else return false;
        return true;
    });
    // The two sides differ when just one of the pair was given.
    if (options.run.has_value() != gameGiven) throw UsageError("--run OUTDIR and --game I go together");
    // Even a typed value equal to the default is refused, since the flags record the typing and
    // not the value.
    if (options.run && (seedGiven || maxTapsGiven))
        throw UsageError("--run gives the game's seed and tap limit: give it without --seed and --max-taps");
    if (!seedGiven && !options.run)
        throw UsageError("replay needs --seed S, a game's seed from games.csv, or --run OUTDIR --game I");
    if (options.screenshot && !options.offscreen) throw UsageError("--screenshot needs --offscreen");
    if (options.headless && options.offscreen)
        throw UsageError("--headless and --offscreen are two ways to replay: give one");
    return options;
}

}  // namespace chainup::simulate
