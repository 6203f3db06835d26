#pragma once
// Sweeps over settings values: --sweep File.Field=v1,v2,... plays the same seeds on each value
// (a second --sweep makes a grid of every combination), and --target "median taps 80..120" says
// which values give a game the designer wants.
#include <string>
#include <vector>

#include "app/simulate/RunResults.h"
#include "app/simulate/Statistics.h"

namespace chainup::simulate {

struct SweepAxis {
    std::string file;                 // the settings file's name, without .json: "Gameplay"
    std::string field;                // "MaxNumberSpawnSubtractor"
    std::vector<std::string> values;  // numbers, as written
};

// Throws UsageError (app/Options.h) for text that is not File.Field=number,number,...
SweepAxis ParseSweep(const std::string& text);

std::vector<SweepAxis> AxesOf(const SimulateOptions& options);

// Every combination of the axes' values, the first axis slowest: each a list of (axis, value).
struct SweepPoint {
    std::string label;  // "MaxNumberSpawnSubtractor=3", joined by ", " over a grid
    std::vector<std::pair<const SweepAxis*, std::string>> values;
};
std::vector<SweepPoint> SweepPoints(const std::vector<SweepAxis>& axes);

// A copy of the settings folder (the shipped one when empty) in `folder`, with the point's values
// written in. Throws std::runtime_error when a file or numeric field is not there; the values'
// ranges are the settings loader's to check.
void WriteVariant(const std::string& resources, const SweepPoint& point, const std::string& folder);

enum class Statistic { Mean, Median, Q1, Q3, P5, P95 };

struct Target {
    Statistic statistic = Statistic::Median;
    std::string measure;  // a column of games.csv: "taps", "score", ...
    double low = 0, high = 0;
    std::string text;  // as given
};

// "STAT MEASURE LOW..HIGH", STAT one of mean, median, q1, q3, p5, p95. Throws UsageError.
Target ParseTarget(const std::string& text);

// Whether a set of games meets the target: its statistic, that statistic's 95% interval (the t
// interval for a mean; for a quantile, the order statistics a binomial count puts around it) and
// the verdict.
enum class Verdict { Meets, Misses, Unsure };
struct TargetCheck {
    double value = 0;
    Interval ci;
    Verdict verdict = Verdict::Unsure;
};
TargetCheck CheckTarget(const Target& target, const std::vector<GameRow>& rows);
const char* VerdictText(Verdict verdict);

}  // namespace chainup::simulate
