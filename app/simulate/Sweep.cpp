/*
 * Prepares the settings of a sweep and judges games against a target. For a sweep, AxesOf parses
 * the option texts, SweepPoints crosses the axes into a grid, and WriteVariant makes a settings
 * folder for one point. The points keep pointers into the vector of axes, which must therefore
 * outlive them and stay unchanged. For a target, ParseTarget checks the text and CheckTarget
 * compares an interval from the games with the wanted range. Malformed option text throws
 * UsageError; trouble with the settings files throws std::runtime_error.
 */
#include "app/simulate/Sweep.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "app/Options.h"
#include "app/simulate/MeasureColumns.h"
#include "engine/storage/Resources.h"

namespace chainup::simulate {

namespace fs = std::filesystem;

namespace {

// Exactly this many points is still accepted.
constexpr std::size_t kMaxPoints = 1000;

bool IsNumber(const std::string& text, double& value) {
    // from_chars ignores the locale and stops at the first character it cannot use, so the test
    // against end refuses "3x". It also reads "inf" and "nan", which isfinite turns away.
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc{} && ptr == end && std::isfinite(value);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline yields no empty part after a final separator. Adding it makes "0,1," three parts,
    // and ParseSweep then refuses the empty one instead of overlooking the stray comma.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// A name a file or field may have: letters, digits and underscores, so no path sneaks in.
bool IsName(const std::string& text) {
    // The spelled-out ranges do not depend on the locale, and a negative char simply falls outside
    // them.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

double StatisticOf(Statistic statistic, const Summary& s) {
    switch (statistic) {
        case Statistic::Mean: return s.mean;
        case Statistic::Median: return s.median;
        case Statistic::Q1: return s.q1;
        case Statistic::Q3: return s.q3;
        case Statistic::P5: return s.p5;
        case Statistic::P95: return s.p95;
    }
    return s.median;
}

double QuantileOf(Statistic statistic) {
    switch (statistic) {
        case Statistic::Q1: return 0.25;
        case Statistic::Q3: return 0.75;
        case Statistic::P5: return 0.05;
        case Statistic::P95: return 0.95;
        // The median, and also the mean, for which CheckTarget takes the t interval and never asks
        // here.
        default: return 0.5;
    }
}

}  // namespace

SweepAxis ParseSweep(const std::string& text) {
    // Never returns; the return type only lets the checks below say return fail().
    const auto fail = [&]() -> SweepAxis {
        throw UsageError(
            "--sweep expects File.Field=number,number,... (e.g. Gameplay.MaxNumberSpawnSubtractor=0,1,2), got \"" +
            text + "\"");
    };
    const auto equals = text.find('=');
    const auto dot = text.find('.');
    // The first dot has to stand before the equals sign: in "Field=0.5" it belongs to a value, and
    // no file is named.
    if (equals == std::string::npos || dot == std::string::npos || dot > equals) return fail();
    // In the example of the message the dot is at 8 and the equals sign at 33, so the field has 33
    // - 8 - 1 = 24 characters.
    SweepAxis axis{text.substr(0, dot), text.substr(dot + 1, equals - dot - 1), Split(text.substr(equals + 1), ',')};
    if (!IsName(axis.file) || !IsName(axis.field) || axis.values.empty()) return fail();
    for (const std::string& value : axis.values) {
        double number = 0;
        if (!IsNumber(value, number)) return fail();
        // Values are compared as written, so this refuses an exact repeat of the text.
        if (std::count(axis.values.begin(), axis.values.end(), value) > 1)
            throw UsageError("--sweep names " + value + " twice");
    }
    return axis;
}

std::vector<SweepAxis> AxesOf(const SimulateOptions& options) {
    std::vector<SweepAxis> axes;
    for (const std::string& text : options.sweeps) axes.push_back(ParseSweep(text));
    return axes;
}

std::vector<SweepPoint> SweepPoints(const std::vector<SweepAxis>& axes) {
    // Starting from one empty point lets the first axis grow like the others; with no axes, that
    // single unlabelled point is the result.
    std::vector<SweepPoint> points{SweepPoint{}};
    for (const SweepAxis& axis : axes) {
        std::vector<SweepPoint> grown;
        // Each pass replaces every point by one per value. A=0,1 and then B=5,6 give A=0 B=5, A=0
        // B=6, A=1 B=5, A=1 B=6.
        for (const SweepPoint& point : points)
            for (const std::string& value : axis.values) {
                SweepPoint next = point;
                next.label += (next.label.empty() ? "" : ", ") + axis.field + "=" + value;
                next.values.emplace_back(&axis, value);
                grown.push_back(std::move(next));
            }
        points = std::move(grown);
        // Checked after each axis, so a large grid is stopped before the next axis multiplies it
        // further.
        if (points.size() > kMaxPoints)
            throw UsageError("the sweeps make more than " + std::to_string(kMaxPoints) + " settings");
    }
    return points;
}

void WriteVariant(const std::string& resources, const SweepPoint& point, const std::string& folder) {
    const fs::path from = resources.empty() ? fs::path(engine::Resources::DefaultRoot()) : fs::path(resources);
    // Whatever the folder held is deleted, so nothing of an earlier variant remains and the copy
    // meets no existing files. It must not be the source folder itself.
    fs::remove_all(folder);
    fs::copy(from, folder, fs::copy_options::recursive);
    // The file is read afresh for every axis, so two axes on the same file add up: the second
    // finds the first one's value already written.
    for (const auto& [axis, value] : point.values) {
        const fs::path file = fs::path(folder) / "_Configuration" / (axis->file + ".json");
        std::ifstream in(file);
        // With exceptions turned off, a missing or malformed file gives a discarded value, which
        // is not an object and fails the next check.
        auto json = nlohmann::ordered_json::parse(in, nullptr, false);
        if (!in || !json.is_object())
            throw std::runtime_error("--sweep: there is no settings file " + axis->file + ".json");
        // contains has to come first, since the subscript would insert a null under a missing key.
        if (!json.contains(axis->field) || !json[axis->field].is_number())
            throw std::runtime_error("--sweep: " + axis->file + ".json has no number " + axis->field);
        // Parsing the text keeps 3 an integer; going through a double would write 3.0.
        json[axis->field] = nlohmann::ordered_json::parse(value);
        in.close();
        std::ofstream out(file, std::ios::trunc);
        out << json.dump(2) << '\n';
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
}

Target ParseTarget(const std::string& text) {
    const auto fail = [&]() -> Target {
        throw UsageError(
            "--target expects \"STAT MEASURE LOW..HIGH\" (STAT mean, median, q1, q3, p5 or p95; e.g. "
            "\"median taps 80..120\"), got \"" +
            text + "\"");
    };
    std::istringstream in(text);
    std::string statistic, measure, range, rest;
    // A fourth word is an error, which also refuses a range with spaces in it, such as "80 ..
    // 120".
    if (!(in >> statistic >> measure >> range) || (in >> rest)) return fail();
    Target target;
    target.text = text;
    const std::pair<const char*, Statistic> names[] = {{"mean", Statistic::Mean}, {"median", Statistic::Median},
                                                       {"q1", Statistic::Q1},     {"q3", Statistic::Q3},
                                                       {"p5", Statistic::P5},     {"p95", Statistic::P95}};
    const auto named =
        std::find_if(std::begin(names), std::end(names), [&](const auto& n) { return statistic == n.first; });
    if (named == std::end(names)) return fail();
    target.statistic = named->second;
    const auto& columns = AllMeasures();
    if (std::none_of(columns.begin(), columns.end(), [&](const MeasureColumn& c) { return measure == c.name; }))
        throw UsageError("--target: no measure \"" + measure +
                         "\"; games.csv has taps, score, best_number, merges, "
                         "longest_chain, eliminations, stars, hit_max_taps");
    target.measure = measure;
    // Looking for two dots leaves decimal points alone: "0.5..1.5" splits into 0.5 and 1.5. Equal
    // bounds are allowed.
    const auto dots = range.find("..");
    if (dots == std::string::npos || !IsNumber(range.substr(0, dots), target.low) ||
        !IsNumber(range.substr(dots + 2), target.high) || target.low > target.high)
        return fail();
    return target;
}

TargetCheck CheckTarget(const Target& target, const std::vector<GameRow>& rows) {
    const auto& columns = AllMeasures();
    const auto column =
        std::find_if(columns.begin(), columns.end(), [&](const MeasureColumn& c) { return target.measure == c.name; });
    // The column is used without a check, so the measure must be a known name, as ParseTarget
    // ensures.
    std::vector<double> values = ValuesOf(rows, *column);
    const Summary summary = Summarize(values);
    TargetCheck check;
    check.value = StatisticOf(target.statistic, summary);
    if (target.statistic == Statistic::Mean) check.ci = summary.meanCi;
    else {
        // The ranks n p -+ 1.96 sqrt(n p (1 - p)) hold the quantile with about 95% confidence.
        std::sort(values.begin(), values.end());
        const double n = static_cast<double>(values.size()), p = QuantileOf(target.statistic);
        // For the median of 100 games, n p = 50 and the spread is 1.96 * 5 = 9.8, so the interval
        // runs from values[40] to values[60].
        const double spread = 1.959963984540054 * std::sqrt(n * p * (1 - p));
        const auto rank = [&](double r) {
            // Few games can push a rank past either end, where it is held to the smallest or
            // largest value. Without games n - 1 is below 0, which clamp does not allow, so the
            // empty case comes first.
            return values.empty() ? std::nan("") : values[static_cast<std::size_t>(std::clamp(r, 0.0, n - 1))];
        };
        check.ci = {rank(std::floor(n * p - spread)), rank(std::ceil(n * p + spread))};
    }
    // The whole interval must lie in the range: for 80..120, an interval of 85..118 meets it,
    // 125..130 misses it and 70..90 is unsure.
    const bool inside = check.ci.low >= target.low && check.ci.high <= target.high;
    const bool outside = check.ci.high < target.low || check.ci.low > target.high;
    // A NaN interval compares false both ways: unsure.
    check.verdict = inside ? Verdict::Meets : outside ? Verdict::Misses : Verdict::Unsure;
    return check;
}

const char* VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Meets: return "meets the target";
        case Verdict::Misses: return "misses the target";
        case Verdict::Unsure: return "cannot tell yet: play more games";
    }
    return "";
}

}  // namespace chainup::simulate
