#include "app/simulate/SummaryJson.h"

#include "app/simulate/MeasureColumns.h"
#include "app/simulate/Statistics.h"

namespace chainup::simulate {

namespace {

nlohmann::ordered_json SettingsJson(const SettingsRun& run) {
    nlohmann::ordered_json json;
    json["resources"] = run.label;
    json["games"] = run.rows.size();
    int hit = 0;
    for (const GameRow& row : run.rows) hit += row.measures.hitMaxTaps ? 1 : 0;
    json["games_that_hit_max_taps"] = hit;
    for (const MeasureColumn& column : AllMeasures()) {
        const Summary s = Summarize(ValuesOf(run.rows, column));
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

}  // namespace

nlohmann::ordered_json SummaryJson(const RunResults& results) {
    nlohmann::ordered_json json;
    json["quantiles"] = "linear between order statistics: h = (n - 1) p, Hyndman-Fan definition 7";
    json["mean_ci95"] = "mean +- 1.96 s / sqrt(n), s the sample standard deviation";
    json["settings"] = SettingsJson(results.base);
    if (!results.compare) return json;
    json["compare"] = SettingsJson(*results.compare);
    json["difference_note"] = "compare minus settings, interval from sqrt(sa^2 / na + sb^2 / nb)";
    for (const MeasureColumn& column : AllMeasures()) {
        const Difference d =
            DifferenceOfMeans(ValuesOf(results.base.rows, column), ValuesOf(results.compare->rows, column));
        json["difference"][column.name] = {{"mean", d.mean}, {"ci95", {d.ci.low, d.ci.high}}};
    }
    return json;
}

}  // namespace chainup::simulate
