#pragma once
// The designers' commands, read apart from the game's own options:
//   chainup simulate [--resources DIR] [--compare DIR2] [--games N] [--seed S] [--jobs J]
//                    [--policy P | --policies P1,P2,...] [--max-taps T] [--shard K/M|auto|auto/M] [--trace]
//                    [--sweep File.Field=v1,v2,...]... [--target "STAT MEASURE LOW..HIGH"] --out OUTDIR
//   chainup simulate --merge OUTDIR... [--partial] --out OUTDIR
//   chainup replay [--resources DIR] (--seed S [--max-taps T] | --run OUTDIR --game I) [--policy P]
//                  [--headless | --offscreen [--screenshot FILE]]
// A replay shows the game in the window unless --headless (the script only) or --offscreen.
// A bad value throws UsageError (app/Options.h) naming the option.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/simulate/Policy.h"
#include "app/simulate/Shard.h"

namespace chainup::simulate {

constexpr int kMaxGames = 10'000'000;
constexpr int kMaxJobs = 256;
constexpr int kMaxTapsLimit = 1'000'000;

struct SimulateOptions {
    std::string resources;  // empty: the shipped settings
    std::optional<std::string> compare;
    int games = 1000;
    std::uint64_t seed = 1;
    int jobs = 1;  // set to the core count when not given
    // One or more models, played on the same seeds: --policy gives one, --policies several.
    std::vector<PolicyChoice> policies{PolicyKind::Random};
    int maxTaps = 10'000;
    Shard shard;
    bool trace = false;                 // write taps.csv, a line per tap
    std::vector<std::string> sweeps;    // File.Field=v1,v2,... each, as given (Sweep.h reads them)
    std::optional<std::string> target;  // "median taps 80..120"
    std::string out;
    std::vector<std::string> merge;  // non-empty: join these outputs instead of playing
    bool partial = false;            // let a merge miss some shards
};

struct ReplayOptions {
    std::string resources;
    std::uint64_t seed = 0;  // the game's own seed, as games.csv gives it
    // Or a game of a run by its index: the run's output gives its seed, model and tap limit.
    std::optional<std::string> run;
    int game = 0;
    std::optional<PolicyChoice> policy;  // random when neither given nor the run's only model
    int maxTaps = 10'000;
    bool offscreen = false;
    bool headless = false;  // print the game's script and open no window
    std::optional<std::string> screenshot;
};

// `environment` is read for --shard auto alone.
SimulateOptions ParseSimulateOptions(const std::vector<std::string>& arguments, int cores,
                                     const Environment& environment = ProcessEnvironment);
ReplayOptions ParseReplayOptions(const std::vector<std::string>& arguments);
const char* SimulateUsageText();

}  // namespace chainup::simulate
