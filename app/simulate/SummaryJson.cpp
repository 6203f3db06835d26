/*
 * Turns the results of a run into an ordered JSON tree, whose keys stay in the order they are
 * inserted here. SummaryJson walks the settings of the run; SettingsJson splits each one's rows by
 * policy, and PolicyJson reduces every measure to a Summary. Comparisons take the other way down:
 * PairedByPolicy matches the policies of two settings, and DifferenceJson runs ComparePaired on
 * each measure. Nothing is shared between the steps, and the tree is returned, not written to
 * disk.
 */
#include "app/simulate/SummaryJson.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/simulate/MeasureColumns.h"
#include "app/simulate/Statistics.h"
#include "app/simulate/Sweep.h"

namespace chainup::simulate {

namespace {

// To `digits` significant digits: enough for a measure of whole numbers, and no float noise.
double Significant(double value, int digits) {
    // NaN and infinity pass through unchanged, and the JSON library writes them as null.
    if (!std::isfinite(value) || value == 0) return value;
    // Through the shortest decimal text: scaling by a power of ten would put back binary noise.
    char text[32];
    // With 6 digits, 0.1 + 0.2 prints as "0.3" and reads back as the double nearest 0.3, so the
    // library's shortest output is 0.3 again.
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return std::strtod(text, nullptr);
}

// A mean and its interval to the place of the interval's second significant digit: the digits
// past it are noise.
nlohmann::ordered_json WithInterval(double mean, Interval ci) {
    const double half = (ci.high - ci.low) / 2;
    const auto round = [&](double value) {
        // A zero width (all values equal) has no logarithm to take a place from, and a NaN width
        // fails the comparison too; both fall back to 6 digits.
        if (!(half > 0) || !std::isfinite(half)) return Significant(value, 6);
        // A half width of 3.7 has floor(log10) = 0, so the scale is 10 and values keep one
        // decimal. At 0.037 the scale is 1000, for three decimals; at 250 it is 0.1, and 1234.5
        // becomes 1230.
        const double scale = std::pow(10.0, 1 - static_cast<int>(std::floor(std::log10(half))));
        return std::round(value * scale) / scale;
    };
    return {{"mean", round(mean)}, {"ci95", {round(ci.low), round(ci.high)}}};
}

nlohmann::ordered_json PolicyJson(const std::vector<GameRow>& rows) {
    nlohmann::ordered_json json;
    json["games"] = rows.size();
    int hit = 0;
    for (const GameRow& row : rows) hit += row.measures.hitMaxTaps ? 1 : 0;
    json["games_that_hit_max_taps"] = hit;
    for (const MeasureColumn& column : AllMeasures()) {
        const Summary s = Summarize(ValuesOf(rows, column));
        const auto mean = WithInterval(s.mean, s.meanCi);
        // Only the mean and its interval are rounded by the interval's width; it says nothing of
        // how sure the quantiles are, so those take fixed digits.
        json["measures"][column.name] = {{"mean", mean["mean"]},       {"median", Significant(s.median, 6)},
                                         {"q1", Significant(s.q1, 6)}, {"q3", Significant(s.q3, 6)},
                                         {"p5", Significant(s.p5, 6)}, {"p95", Significant(s.p95, 6)},
                                         {"mean_ci95", mean["ci95"]}};
    }
    return json;
}

nlohmann::ordered_json DifferenceJson(const std::vector<GameRow>& a, const std::vector<GameRow>& b) {
    nlohmann::ordered_json json;
    for (const MeasureColumn& column : AllMeasures()) {
        // The order matters: ComparePaired subtracts the first from the second, so a positive mean
        // says that b is higher.
        const auto [first, second] = PairedValuesOf(a, b, column);
        const PairedDifference d = ComparePaired(first, second);
        // This assignment replaces the whole entry, so it has to come before the keys added below.
        json[column.name] = WithInterval(d.mean, d.ci);
        json[column.name]["pairs"] = d.pairs;
        json[column.name]["paired_t"] = Significant(d.t, 4);
        json[column.name]["p"] = Significant(d.p, 2);
        json[column.name]["cohens_d"] = Significant(d.cohensD, 3);
        json[column.name]["cliffs_delta"] = Significant(d.cliffsDelta, 3);
        json[column.name]["games_for_power_0_8"] = d.gamesForPower;
    }
    return json;
}

nlohmann::ordered_json SettingsJson(const SettingsRun& run) {
    nlohmann::ordered_json json;
    json["resources"] = run.label;
    json["games"] = run.rows.size();
    const auto groups = ByPolicy(run.rows);
    for (const PolicyGames& group : groups) json["policies"][NameOf(group.policy)] = PolicyJson(group.rows);
    // How far the last model's results lie from the first's, on the same seeds.
    if (groups.size() > 1) {
        json["skill_depth"]["between"] = {NameOf(groups.front().policy), NameOf(groups.back().policy)};
        json["skill_depth"]["difference"] = DifferenceJson(groups.front().rows, groups.back().rows);
    }
    return json;
}

// b against a, model by model.
nlohmann::ordered_json PairedByPolicy(const SettingsRun& a, const SettingsRun& b) {
    nlohmann::ordered_json json;
    const auto others = ByPolicy(b.rows);
    // A policy that only one of the two settings has is passed over; if none match, the result
    // stays null.
    for (const PolicyGames& group : ByPolicy(a.rows))
        for (const PolicyGames& other : others)
            if (other.policy == group.policy) json[NameOf(group.policy)] = DifferenceJson(group.rows, other.rows);
    return json;
}

nlohmann::ordered_json VerdictJson(const RunResults& results) {
    // The target is parsed again from its text, so a malformed one throws UsageError from here.
    const Target target = ParseTarget(results.run.target);
    nlohmann::ordered_json json;
    json["target"] = target.text;
    for (const SettingsRun* run : AllSettings(results))
        for (const PolicyGames& group : ByPolicy(run->rows)) {
            const TargetCheck check = CheckTarget(target, group.rows);
            // The first push_back turns the null entry into an array.
            json["checks"].push_back({{"settings", run->label},
                                      {"policy", NameOf(group.policy)},
                                      {"value", Significant(check.value, 6)},
                                      {"ci95", {Significant(check.ci.low, 6), Significant(check.ci.high, 6)}},
                                      {"verdict", VerdictText(check.verdict)}});
        }
    return json;
}

}  // namespace

nlohmann::ordered_json SummaryJson(const RunResults& results) {
    nlohmann::ordered_json json;
    json["quantiles"] = "linear between order statistics: h = (n - 1) p, Hyndman-Fan definition 7";
    json["mean_ci95"] = "mean +- t(0.975, n - 1) s / sqrt(n), s the sample standard deviation";
    json["rounding"] = "means and intervals to the interval's second significant digit, quantiles to 6 digits";
    json["run"] = RunJson(results.run);
    if (results.missingGames > 0) json["missing_games"] = results.missingGames;
    json["settings"] = SettingsJson(results.base);
    if (!results.run.target.empty()) json["verdict"] = VerdictJson(results);
    if (!results.sweep.empty()) {
        json["sweep_note"] = "each point of the sweep against the first, game for game on the same seeds";
        for (const SettingsRun& point : results.sweep) {
            auto entry = SettingsJson(point);
            // The base comes first, so the difference reads as point minus base.
            entry["difference_from_first"] = PairedByPolicy(results.base, point);
            json["sweep"].push_back(entry);
        }
    }
    // Everything below needs the second settings, so other sections of the summary belong above
    // this return.
    if (!results.compare) return json;
    json["compare"] = SettingsJson(*results.compare);
    json["difference_note"] =
        "compare minus settings, game for game on the same seeds: paired t interval and test (two-sided p), "
        "Cohen's d over the pooled standard deviation, Cliff's delta, games needed for power 0.8 at the 5% level";
    json["difference"] = PairedByPolicy(results.base, *results.compare);
    return json;
}

}  // namespace chainup::simulate
