#include "app/simulate/SummaryJson.h"

#include "app/simulate/MeasureColumns.h"
#include "app/simulate/Statistics.h"

namespace chainup::simulate {

namespace {

nlohmann::ordered_json PolicyJson(const std::vector<GameRow>& rows) {
    nlohmann::ordered_json json;
    json["games"] = rows.size();
    int hit = 0;
    for (const GameRow& row : rows) hit += row.measures.hitMaxTaps ? 1 : 0;
    json["games_that_hit_max_taps"] = hit;
    for (const MeasureColumn& column : AllMeasures()) {
        const Summary s = Summarize(ValuesOf(rows, column));
        json["measures"][column.name] = {{"mean", s.mean},
                                         {"median", s.median},
                                         {"q1", s.q1},
                                         {"q3", s.q3},
                                         {"p5", s.p5},
                                         {"p95", s.p95},
                                         {"mean_ci95", {s.meanCi.low, s.meanCi.high}}};
    }
    return json;
}

nlohmann::ordered_json DifferenceJson(const std::vector<GameRow>& a, const std::vector<GameRow>& b) {
    nlohmann::ordered_json json;
    for (const MeasureColumn& column : AllMeasures()) {
        const Difference d = DifferenceOfMeans(ValuesOf(a, column), ValuesOf(b, column));
        json[column.name] = {{"mean", d.mean}, {"ci95", {d.ci.low, d.ci.high}}};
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

}  // namespace

nlohmann::ordered_json SummaryJson(const RunResults& results) {
    nlohmann::ordered_json json;
    json["quantiles"] = "linear between order statistics: h = (n - 1) p, Hyndman-Fan definition 7";
    json["mean_ci95"] = "mean +- 1.96 s / sqrt(n), s the sample standard deviation";
    json["settings"] = SettingsJson(results.base);
    if (!results.compare) return json;
    json["compare"] = SettingsJson(*results.compare);
    json["difference_note"] = "compare minus settings, interval from sqrt(sa^2 / na + sb^2 / nb)";
    const auto compared = ByPolicy(results.compare->rows);
    for (const PolicyGames& group : ByPolicy(results.base.rows))
        for (const PolicyGames& other : compared)
            if (other.policy == group.policy)
                json["difference"][NameOf(group.policy)] = DifferenceJson(group.rows, other.rows);
    return json;
}

}  // namespace chainup::simulate
