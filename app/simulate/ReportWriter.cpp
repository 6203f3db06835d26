#include "app/simulate/ReportWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "app/simulate/MeasureColumns.h"
#include "app/simulate/Statistics.h"

namespace chainup::simulate {

namespace {

constexpr const char* kColours[2] = {"#2b6cb0", "#dd6b20"};
constexpr int kWidth = 560, kHeight = 240, kMargin = 40;
constexpr int kMaxBins = 40;
constexpr int kSurvivalPoints = 200;

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Number(double value) {
    if (std::isnan(value)) return "&ndash;";
    char text[32];
    // Scores run to tens of thousands: whole numbers there read better than exponents.
    std::snprintf(text, sizeof text, std::fabs(value) >= 1000 ? "%.0f" : "%.4g", value);
    return text;
}

std::vector<const SettingsRun*> Runs(const RunResults& results) {
    std::vector<const SettingsRun*> runs{&results.base};
    if (results.compare) runs.push_back(&*results.compare);
    return runs;
}

struct Frame {
    double minX, maxX, maxY;
    double X(double x) const { return kMargin + (x - minX) / std::max(maxX - minX, 1e-9) * (kWidth - 2 * kMargin); }
    double Y(double y) const { return kHeight - kMargin - y / std::max(maxY, 1e-9) * (kHeight - 2 * kMargin); }
};

std::string Axes(const Frame& frame, const std::string& xLabel, const std::string& yLabel) {
    std::ostringstream svg;
    svg << "<line x1='" << kMargin << "' y1='" << kHeight - kMargin << "' x2='" << kWidth - kMargin << "' y2='"
        << kHeight - kMargin << "' stroke='#333'/>"
        << "<line x1='" << kMargin << "' y1='" << kMargin << "' x2='" << kMargin << "' y2='" << kHeight - kMargin
        << "' stroke='#333'/>"
        << "<text x='" << kMargin << "' y='" << kHeight - kMargin + 14 << "' font-size='11'>" << Number(frame.minX)
        << "</text><text x='" << kWidth - kMargin << "' y='" << kHeight - kMargin + 14
        << "' font-size='11' text-anchor='end'>" << Number(frame.maxX) << "</text>"
        << "<text x='" << kWidth / 2 << "' y='" << kHeight - 6 << "' font-size='12' text-anchor='middle'>"
        << Escape(xLabel) << "</text>"
        << "<text x='4' y='" << kMargin - 8 << "' font-size='11'>" << Escape(yLabel) << " (top " << Number(frame.maxY)
        << ")</text>";
    return svg.str();
}

std::string Histogram(const RunResults& results, const MeasureColumn& column) {
    const auto runs = Runs(results);
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const SettingsRun* run : runs)
        for (double v : ValuesOf(run->rows, column)) low = std::min(low, v), high = std::max(high, v);
    if (low > high) low = high = 0;
    // Whole numbers over a short range get a bar each; others share kMaxBins bars.
    const int bins = high - low + 1 <= kMaxBins ? static_cast<int>(high - low) + 1 : kMaxBins;
    const double width = (high - low + 1) / bins;
    std::vector<std::vector<double>> shares;
    double top = 0;
    for (const SettingsRun* run : runs) {
        std::vector<double> share(static_cast<std::size_t>(bins), 0.0);
        for (double v : ValuesOf(run->rows, column)) {
            const int bin = std::min(bins - 1, static_cast<int>((v - low) / width));
            share[static_cast<std::size_t>(bin)] += 1.0 / static_cast<double>(run->rows.size());
        }
        top = std::max(top, *std::max_element(share.begin(), share.end()));
        shares.push_back(std::move(share));
    }
    const Frame frame{low, high + 1, top};
    std::ostringstream svg;
    svg << "<figure><figcaption>" << Escape(column.label) << "</figcaption><svg class='histogram' width='" << kWidth
        << "' height='" << kHeight << "'>";
    for (std::size_t r = 0; r < shares.size(); ++r)
        for (int b = 0; b < bins; ++b) {
            const double x0 = frame.X(low + b * width), x1 = frame.X(low + (b + 1) * width);
            const double y = frame.Y(shares[r][static_cast<std::size_t>(b)]);
            svg << "<rect x='" << x0 << "' y='" << y << "' width='" << std::max(x1 - x0 - 1, 0.5) << "' height='"
                << frame.Y(0) - y << "' fill='" << kColours[r] << "' fill-opacity='0.55'/>";
        }
    svg << Axes(frame, column.label, "share of games") << "</svg></figure>\n";
    return svg.str();
}

// The share of games still running after t taps; a game stopped at the tap limit never ended.
double StillRunning(const std::vector<GameRow>& rows, double t) {
    double running = 0;
    for (const GameRow& row : rows)
        if (row.measures.taps > t || (row.measures.hitMaxTaps && row.measures.taps >= t)) running += 1;
    return rows.empty() ? 0 : running / static_cast<double>(rows.size());
}

std::string SurvivalCurve(const RunResults& results) {
    const auto runs = Runs(results);
    int longest = 1;
    for (const SettingsRun* run : runs)
        for (const GameRow& row : run->rows) longest = std::max(longest, row.measures.taps);
    const Frame frame{0, static_cast<double>(longest), 1};
    std::ostringstream svg;
    svg << "<figure><figcaption>survival: share of games still running after t taps</figcaption>"
        << "<svg class='survival' width='" << kWidth << "' height='" << kHeight << "'>";
    for (std::size_t r = 0; r < runs.size(); ++r) {
        svg << "<polyline fill='none' stroke-width='2' stroke='" << kColours[r] << "' points='";
        for (int i = 0; i <= kSurvivalPoints; ++i) {
            const double t = static_cast<double>(longest) * i / kSurvivalPoints;
            svg << frame.X(t) << ',' << frame.Y(StillRunning(runs[r]->rows, t)) << ' ';
        }
        svg << "'/>";
    }
    svg << Axes(frame, "taps made", "share still running") << "</svg></figure>\n";
    return svg.str();
}

std::string SummaryTable(const SettingsRun& run, const char* colour) {
    std::ostringstream html;
    html << "<h2 style='color:" << colour << "'>" << Escape(run.label) << " &mdash; " << run.rows.size()
         << " games</h2>\n<table><tr><th>measure</th><th>mean</th><th>95% CI of mean</th><th>p5</th><th>q1</th>"
            "<th>median</th><th>q3</th><th>p95</th></tr>\n";
    for (const MeasureColumn& column : AllMeasures()) {
        const Summary s = Summarize(ValuesOf(run.rows, column));
        html << "<tr><td>" << Escape(column.label) << "</td><td>" << Number(s.mean) << "</td><td>"
             << Number(s.meanCi.low) << " &ndash; " << Number(s.meanCi.high) << "</td><td>" << Number(s.p5)
             << "</td><td>" << Number(s.q1) << "</td><td>" << Number(s.median) << "</td><td>" << Number(s.q3)
             << "</td><td>" << Number(s.p95) << "</td></tr>\n";
    }
    html << "</table>\n";
    return html.str();
}

std::string DifferenceTable(const RunResults& results) {
    std::ostringstream html;
    html << "<h2>difference of means (" << Escape(results.compare->label) << " minus " << Escape(results.base.label)
         << ")</h2>\n<table><tr><th>measure</th><th>difference</th><th>95% CI</th></tr>\n";
    for (const MeasureColumn& column : AllMeasures()) {
        const Difference d =
            DifferenceOfMeans(ValuesOf(results.base.rows, column), ValuesOf(results.compare->rows, column));
        html << "<tr><td>" << Escape(column.label) << "</td><td>" << Number(d.mean) << "</td><td>" << Number(d.ci.low)
             << " &ndash; " << Number(d.ci.high) << "</td></tr>\n";
    }
    html << "</table>\n";
    return html.str();
}

std::string Legend(const RunResults& results) {
    std::ostringstream html;
    html << "<p class='legend'>";
    const auto runs = Runs(results);
    for (std::size_t r = 0; r < runs.size(); ++r)
        html << "<span style='color:" << kColours[r] << "'>&#9632; " << Escape(runs[r]->label) << "</span> ";
    html << "</p>\n";
    return html.str();
}

}  // namespace

std::string ReportHtml(const RunResults& results) {
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html><head><meta charset='utf-8'><title>Chain Up balancing report</title>\n"
            "<style>body{font-family:sans-serif;margin:24px;color:#222}figure{display:inline-block;margin:4px}"
            "table{border-collapse:collapse}td,th{border:1px solid #ccc;padding:3px 8px;text-align:right}"
            "td:first-child{text-align:left}</style></head><body>\n"
         << "<h1>Balancing report</h1>\n"
         << Legend(results);
    for (const char* name : {"score", "taps", "best_number"})
        for (const MeasureColumn& column : AllMeasures())
            if (std::string(column.name) == name) html << Histogram(results, column);
    html << SurvivalCurve(results);
    html << SummaryTable(results.base, kColours[0]);
    if (results.compare) html << SummaryTable(*results.compare, kColours[1]) << DifferenceTable(results);
    html << "<p>Quantiles interpolate linearly between order statistics; the interval of a mean is "
            "mean &plusmn; 1.96&middot;s/&radic;n.</p>\n</body></html>\n";
    return html.str();
}

}  // namespace chainup::simulate
