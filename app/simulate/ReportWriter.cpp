/*
 * Builds the whole report as one HTML string. ReportHtml first flattens the results into series,
 * one per settings folder and player model, each with its colour. The chart functions turn those
 * into values or points, which Histogram and LineChart draw as inline SVG through a shared Frame
 * and Axes. The tables take their figures from the statistics helpers and print them with Number,
 * Fixed and PValue. The order of the series matters beyond the colours: the difference tables at
 * the end find their partners by position in that list.
 */
#include "app/simulate/ReportWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <sstream>

#include "app/simulate/MeasureColumns.h"
#include "app/simulate/Statistics.h"
#include "app/simulate/Sweep.h"

namespace chainup::simulate {

namespace {

// Series take these in turn and start over after the sixth, so a seventh series has the first
// one's colour again.
constexpr std::array<const char*, 6> kColours = {"#2b6cb0", "#dd6b20", "#2f855a", "#b83280", "#6b46c1", "#718096"};
// In pixels. The margin is kept on all four sides for ticks and labels, which leaves a plot of 480
// by 160.
constexpr int kWidth = 560, kHeight = 240, kMargin = 40;
constexpr int kMaxBins = 40;
// Intervals, not points: the curve is sampled at both ends, so it has 201 points.
constexpr int kSurvivalPoints = 200;
// Fewer games than this make a curve's point noise.
constexpr int kMinAtRisk = 20;

// The result goes into element text throughout this page. Apostrophes pass through unchanged, so
// it does not fit the single-quoted attributes written here.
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

// The result may hold HTML entities, as may those of Fixed and Number, so it is inserted as it is
// and must not go through Escape. Two significant digits are kept: 0.0342 prints as 0.034.
std::string PValue(double p) {
    if (std::isnan(p)) return "&ndash;";
    if (p < 0.001) return "&lt; 0.001";
    char text[16];
    std::snprintf(text, sizeof text, "%.2g", p);
    return text;
}

// An effect size to two decimals.
std::string Fixed(double value) {
    if (std::isnan(value)) return "&ndash;";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Below a thousand four significant digits are kept, so 12.3456 prints as 12.35. The switch looks
// at the magnitude, so -1234.6 prints as -1235.
std::string Number(double value) {
    if (std::isnan(value)) return "&ndash;";
    char text[32];
    // Scores run to tens of thousands: whole numbers there read better than exponents.
    std::snprintf(text, sizeof text, std::fabs(value) >= 1000 ? "%.0f" : "%.4g", value);
    return text;
}

// One model's games on one settings folder: what a chart draws as one colour.
struct Series {
    // Plain text, escaped only where it is written into the page.
    std::string label;
    std::vector<GameRow> rows;
    std::vector<TapRecord> taps;  // empty without a trace
    // Points into kColours, which lasts as long as the program, so nobody has to free it.
    const char* colour;
};

// The result goes settings by settings and, within each, model by model in the order ByPolicy
// gives. ReportHtml computes positions from this order when it pairs series for the difference
// tables.
std::vector<Series> AllSeries(const RunResults& results) {
    std::vector<Series> series;
    for (const SettingsRun* run : AllSettings(results)) {
        for (PolicyGames& group : ByPolicy(run->rows)) {
            std::vector<TapRecord> taps;
            // The trace is split by the same models as the rows, so a series' taps and games
            // belong to one player.
            for (const TapRecord& tap : run->taps)
                if (tap.policy == group.policy) taps.push_back(tap);
            // The size is read before the new entry goes in, so it is that entry's own index. The
            // rows are moved out of the group, while its policy is still needed for the label.
            series.push_back({run->label + ", " + NameOf(group.policy), std::move(group.rows), std::move(taps),
                              kColours[series.size() % kColours.size()]});
        }
    }
    return series;
}

// Maps data to pixels. SVG's y grows downward, so Y subtracts from the bottom edge: with maxY = 1,
// a value of 0 lands at 200, 0.5 at 120 and 1 at 40. There is no minY because the value axis
// starts at zero. The floor of 1e-9 keeps a range without extent from dividing by zero.
struct Frame {
    double minX, maxX, maxY;
    double X(double x) const { return kMargin + (x - minX) / std::max(maxX - minX, 1e-9) * (kWidth - 2 * kMargin); }
    double Y(double y) const { return kHeight - kMargin - y / std::max(maxY, 1e-9) * (kHeight - 2 * kMargin); }
};

// A round step (1, 2 or 5 times a power of ten) that cuts the span into about five ticks.
double TickStep(double span) {
    // Written as a negation so that NaN leaves here too, along with zero and negative spans, whose
    // logarithm would give no usable step.
    if (!(span > 0)) return 1;
    // For a span of 480, a fifth is 96 and the power is 10. Steps of 10, 20 and 50 would cut it
    // into 48, 24 and 9.6 parts, all more than 6, so the last line returns 100, which gives 4.8.
    const double power = std::pow(10.0, std::floor(std::log10(span / 5)));
    for (double step : {1.0, 2.0, 5.0})
        if (span / (step * power) <= 6) return step * power;
    return 10 * power;
}

std::string Axes(const Frame& frame, const std::string& xLabel, const std::string& yLabel) {
    std::ostringstream svg;
    const int bottom = kHeight - kMargin;
    svg << "<line x1='" << kMargin << "' y1='" << bottom << "' x2='" << kWidth - kMargin << "' y2='" << bottom
        << "' stroke='#333'/><line x1='" << kMargin << "' y1='" << kMargin << "' x2='" << kMargin << "' y2='" << bottom
        << "' stroke='#333'/>";
    const double xStep = TickStep(frame.maxX - frame.minX);
    // Starts at the first multiple of the step at or above the left edge: a range from 3 to 26 has
    // step 5 and ticks at 5, 10, 15, 20 and 25. The small allowance keeps a last tick that
    // rounding in the repeated addition pushed just past the right edge.
    for (double x = std::ceil(frame.minX / xStep) * xStep; x <= frame.maxX + 1e-9; x += xStep)
        svg << "<line x1='" << frame.X(x) << "' y1='" << bottom << "' x2='" << frame.X(x) << "' y2='" << bottom + 4
            << "' stroke='#333'/><text x='" << frame.X(x) << "' y='" << bottom + 15
            << "' font-size='10' text-anchor='middle'>" << Number(x) << "</text>";
    const double yStep = TickStep(frame.maxY);
    for (double y = 0; y <= frame.maxY + 1e-12; y += yStep)
        svg << "<line x1='" << kMargin - 4 << "' y1='" << frame.Y(y) << "' x2='" << kMargin << "' y2='" << frame.Y(y)
            << "' stroke='#333'/><text x='" << kMargin - 6 << "' y='" << frame.Y(y) + 3
            << "' font-size='10' text-anchor='end'>" << Number(y) << "</text>";
    // The transforms of the second label apply from right to left: the text is turned about its
    // own origin, then moved to the left edge, so it reads from bottom to top.
    svg << "<text x='" << kWidth / 2 << "' y='" << kHeight - 4 << "' font-size='12' text-anchor='middle'>"
        << Escape(xLabel) << "</text><text font-size='12' text-anchor='middle' transform='translate(12," << kHeight / 2
        << ") rotate(-90)'>" << Escape(yLabel) << "</text>";
    return svg.str();
}

// A series' values for a histogram.
struct Values {
    // Borrowed for its colour, so the series must outlive the set and its vector must not grow
    // meanwhile.
    const Series* series;
    std::vector<double> values;
};

// All sets share one binning, taken from their joint range, but each bar is a share of its own
// set. Series with different numbers of games can therefore be laid over each other.
std::string Histogram(const char* name, const std::string& caption, const std::vector<Values>& sets) {
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const Values& set : sets)
        for (double v : set.values) low = std::min(low, v), high = std::max(high, v);
    // Without any value the bounds are still the crossed infinities; zero for both gives a single
    // empty bin.
    if (low > high) low = high = 0;
    // Whole numbers over a short range get a bar each; others share kMaxBins bars.
    const int bins = high - low + 1 <= kMaxBins ? static_cast<int>(high - low) + 1 : kMaxBins;
    // The range ends one past the highest value, so that value has room for a bar too. Values from
    // 3 to 10 get 8 bins of width 1; values from 0 to 99 get 40 bins of width 2.5, where a 7 falls
    // into bin 2.
    const double width = (high - low + 1) / bins;
    std::vector<std::vector<double>> shares;
    double top = 0;
    for (const Values& set : sets) {
        std::vector<double> share(static_cast<std::size_t>(bins), 0.0);
        for (double v : set.values) {
            // The cap keeps the highest value in the last bin should rounding in the division
            // carry it one further.
            const int bin = std::min(bins - 1, static_cast<int>((v - low) / width));
            // An empty set never gets here, so nothing divides by zero and its outline lies flat
            // on the axis.
            share[static_cast<std::size_t>(bin)] += 1.0 / static_cast<double>(set.values.size());
        }
        top = std::max(top, *std::max_element(share.begin(), share.end()));
        shares.push_back(std::move(share));
    }
    const Frame frame{low, high + 1, top};
    std::ostringstream svg;
    svg << "<figure><figcaption>" << Escape(caption) << "</figcaption><svg class='" << name << "' width='" << kWidth
        << "' height='" << kHeight << "'>";
    // Each series as the outline of its bars, so that overlaid series stay apart and keep their colour.
    for (std::size_t r = 0; r < shares.size(); ++r) {
        // The shares were filled in the order of the sets, so r picks the matching colour. The
        // outline starts on the axis and comes back to it after the last bin.
        svg << "<polyline fill='none' stroke-width='1.5' stroke='" << sets[r].series->colour << "' points='"
            << frame.X(low) << ',' << frame.Y(0);
        for (int b = 0; b < bins; ++b) {
            const double y = frame.Y(shares[r][static_cast<std::size_t>(b)]);
            // Two points a bin, its left and right corners at one height. The move to the next
            // bin's left corner draws the vertical side between them.
            svg << ' ' << frame.X(low + b * width) << ',' << y << ' ' << frame.X(low + (b + 1) * width) << ',' << y;
        }
        svg << ' ' << frame.X(low + bins * width) << ',' << frame.Y(0) << "'/>";
    }
    svg << Axes(frame, caption, "share") << "</svg></figure>\n";
    return svg.str();
}

std::string MeasureHistogram(const std::vector<Series>& series, const MeasureColumn& column) {
    std::vector<Values> sets;
    sets.reserve(series.size());
    for (const Series& run : series) sets.push_back({&run, ValuesOf(run.rows, column)});
    return Histogram("histogram", column.label, sets);
}

// Points are joined in the order they are held, so whoever fills them adds them by rising x.
struct Line {
    const char* colour;
    std::vector<std::pair<double, double>> points;
};

// The maxY given is the least height of the axis, not a cap. The survival curve passes 1, which
// its shares cannot exceed, so its scale is fixed; the other charts leave it at zero and scale to
// their highest point.
std::string LineChart(const char* name, const std::string& caption, const std::string& xLabel,
                      const std::string& yLabel, const std::vector<Line>& lines, double maxY = 0) {
    double minX = std::numeric_limits<double>::infinity(), maxX = -minX;
    for (const Line& line : lines)
        for (const auto& [x, y] : line.points)
            minX = std::min(minX, x), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
    // Without any point the bounds are still crossed, and the chart shows empty axes from 0 to 1.
    if (minX > maxX) minX = 0, maxX = 1;
    // A single x value would leave the axis without width, so it is at least one unit wide. Curves
    // that are zero throughout get a height of 1, which gives the ticks a range.
    const Frame frame{minX, std::max(maxX, minX + 1), maxY > 0 ? maxY : 1};
    std::ostringstream svg;
    svg << "<figure><figcaption>" << Escape(caption) << "</figcaption><svg class='" << name << "' width='" << kWidth
        << "' height='" << kHeight << "'>";
    for (const Line& line : lines) {
        svg << "<polyline fill='none' stroke-width='2' stroke='" << line.colour << "' points='";
        for (const auto& [x, y] : line.points) svg << frame.X(x) << ',' << frame.Y(y) << ' ';
        svg << "'/>";
    }
    svg << Axes(frame, xLabel, yLabel) << "</svg></figure>\n";
    return svg.str();
}

// The share of games still running after t taps; a game stopped at the tap limit never ended.
double StillRunning(const std::vector<GameRow>& rows, double t) {
    // A game lost at tap 50 counts as running at t = 49.5 but not at 50. One stopped by the limit
    // at tap 50 still counts at 50, so such games hold the curve above zero at its right end.
    double running = 0;
    for (const GameRow& row : rows)
        if (row.measures.taps > t || (row.measures.hitMaxTaps && row.measures.taps >= t)) running += 1;
    return rows.empty() ? 0 : running / static_cast<double>(rows.size());
}

// Starts from 1 so that the time axis keeps some length when there are no games or none with a
// tap.
int Longest(const std::vector<Series>& series) {
    int longest = 1;
    for (const Series& run : series)
        for (const GameRow& row : run.rows) longest = std::max(longest, row.measures.taps);
    return longest;
}

std::string SurvivalCurve(const std::vector<Series>& series) {
    const int longest = Longest(series);
    std::vector<Line> lines;
    for (const Series& run : series) {
        Line line{run.colour, {}};
        for (int i = 0; i <= kSurvivalPoints; ++i) {
            // One grid serves all series. Multiplying before dividing puts the last sample exactly
            // on the longest game, where StillRunning has to tell a lost game from one stopped at
            // the limit by an exact comparison.
            const double t = static_cast<double>(longest) * i / kSurvivalPoints;
            line.points.emplace_back(t, StillRunning(run.rows, t));
        }
        lines.push_back(std::move(line));
    }
    return LineChart("survival", "survival: share of games still running after t taps", "taps made",
                     "share still running", lines, 1);
}

// The chance that a game still running after t - 1 taps is lost at tap t, while enough games are
// left to say so.
std::string HazardCurve(const std::vector<Series>& series) {
    std::vector<Line> lines;
    for (const Series& run : series) {
        Line line{run.colour, {}};
        // The loop needs no end of its own: the number at risk can only fall as t grows and is
        // zero past the longest game, so the test below stops it. A series with too few games
        // stops at the first tap and draws nothing.
        for (int t = 1;; ++t) {
            int atRisk = 0, lost = 0;
            for (const GameRow& row : run.rows) {
                atRisk += row.measures.taps >= t ? 1 : 0;
                // A game cut off at the tap limit was at risk at its last tap but was not lost, so
                // it adds to the divisor only. With 40 games at risk at a tap and 3 lost there,
                // the point is 0.075.
                lost += row.measures.taps == t && !row.measures.hitMaxTaps ? 1 : 0;
            }
            if (atRisk < kMinAtRisk) break;
            line.points.emplace_back(t, static_cast<double>(lost) / atRisk);
        }
        lines.push_back(std::move(line));
    }
    return LineChart("hazard",
                     "hazard: chance of losing at tap t, of the games still running (while " +
                         std::to_string(kMinAtRisk) + " or more are)",
                     "tap", "chance of losing", lines);
}

// For each number, the median tap at which the games that reached it first did.
std::string FirstReachCurve(const std::vector<Series>& series) {
    std::vector<Line> lines;
    for (const Series& run : series) {
        std::map<int, std::map<int, int>> firstTap;  // number -> game -> tap
        for (const TapRecord& tap : run.taps) {
            auto& games = firstTap[tap.highestNumber];
            // An entry already there is kept, so a game's earliest record at a number wins. This
            // relies on the taps of a game coming in playing order.
            games.emplace(tap.game, tap.tap);
        }
        // A game that jumped past a number reached it at that tap too.
        Line line{run.colour, {}};
        // The keys are sorted, so the last one is the highest number any game of the series got
        // to.
        const int top = firstTap.empty() ? 0 : firstTap.rbegin()->first;
        for (int number = 1; number <= top; ++number) {
            // Collects the games that had this number or a higher one. A game whose records go
            // from 4 at tap 9 to 6 at tap 14 has no entry for 5, and is given tap 14 for it.
            std::map<int, int> reached;
            for (auto it = firstTap.lower_bound(number); it != firstTap.end(); ++it)
                for (const auto& [game, tap] : it->second) {
                    auto [place, fresh] = reached.emplace(game, tap);
                    // One game can appear under several numbers; the least of its taps is the
                    // first at which it had at least this number.
                    if (!fresh) place->second = std::min(place->second, tap);
                }
            std::vector<double> taps;
            taps.reserve(reached.size());
            for (const auto& [game, tap] : reached) taps.push_back(tap);
            // The map runs by game, so the taps are put in ascending order before the median is
            // read off them.
            std::sort(taps.begin(), taps.end());
            // A game that reached a number also counts for each lower one, so the count never
            // rises along the axis. Once it falls below the minimum the line ends, and it has no
            // gaps.
            if (taps.size() >= static_cast<std::size_t>(kMinAtRisk))
                line.points.emplace_back(number, Quantile(taps, 0.5));
        }
        lines.push_back(std::move(line));
    }
    return LineChart("first-reach",
                     "taps needed to first reach each number (median of the games that reached it, " +
                         std::to_string(kMinAtRisk) + " or more)",
                     "number", "taps", lines);
}

// Each value is a tap, not a game, so a long game weighs more in its series' shares than a short
// one.
std::string ChainLengths(const std::vector<Series>& series) {
    std::vector<Values> sets;
    for (const Series& run : series) {
        Values set{&run, {}};
        for (const TapRecord& tap : run.taps) set.values.push_back(tap.chainLength);
        sets.push_back(std::move(set));
    }
    return Histogram("chains", "chain length of a tap", sets);
}

std::string SummaryTable(const Series& run) {
    std::ostringstream html;
    html << "<h2 style='color:" << run.colour << "'>" << Escape(run.label) << " &mdash; " << run.rows.size()
         << " games</h2>\n<table><tr><th>measure</th><th>mean</th><th>95% CI of mean</th><th>p5</th><th>q1</th>"
            "<th>median</th><th>q3</th><th>p95</th></tr>\n";
    // The rows come from AllMeasures here and in DifferenceTable, so both kinds of table list the
    // same measures in the same order, and a measure added there appears in both.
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

// The first argument is the baseline: the heading reads b minus a, so the order in which the
// caller passes the two decides how a reader takes the signs.
std::string DifferenceTable(const Series& a, const Series& b) {
    std::ostringstream html;
    html << "<h2>" << Escape(b.label) << " minus " << Escape(a.label)
         << ", game for game</h2>\n<table><tr><th>measure</th><th>difference of means</th><th>95% CI</th>"
            "<th>p (paired t)</th><th>Cohen's d</th><th>Cliff's delta</th><th>games for power 0.8</th></tr>\n";
    for (const MeasureColumn& column : AllMeasures()) {
        // The two lists are compared entry against entry, so neither may be sorted or filtered on
        // its own between these two calls.
        const auto [first, second] = PairedValuesOf(a.rows, b.rows, column);
        const PairedDifference d = ComparePaired(first, second);
        html << "<tr><td>" << Escape(column.label) << "</td><td>" << Number(d.mean) << "</td><td>" << Number(d.ci.low)
             << " &ndash; " << Number(d.ci.high) << "</td><td>" << PValue(d.p) << "</td><td>" << Fixed(d.cohensD)
             << "</td><td>" << Fixed(d.cliffsDelta) << "</td><td>" << Number(d.gamesForPower) << "</td></tr>\n";
    }
    html << "</table>\n";
    return html.str();
}

// The file names are escaped here and line breaks are added as markup, so callers insert the list
// as it is; escaping it again would show the breaks as text.
std::string HashList(const SettingsHashes& hashes) {
    std::string list;
    for (const auto& [file, hash] : hashes) list += Escape(file) + " " + hash + "<br>";
    return list;
}

// The run's details, for the foot of the report.
std::string RunFoot(const RunResults& results) {
    const RunInfo& run = results.run;
    std::string policies;
    for (const std::string& policy : run.policies) policies += (policies.empty() ? "" : ", ") + Escape(policy);
    std::ostringstream html;
    html << "<h2>The run</h2>\n<table class='run'>"
         << "<tr><td>command line</td><td>" << Escape(run.commandLine) << "</td></tr>"
         << "<tr><td>player models</td><td>" << policies << "</td></tr>"
         << "<tr><td>seed</td><td>" << run.seed << "</td></tr>"
         << "<tr><td>games per model</td><td>" << run.games << "</td></tr>"
         << "<tr><td>tap limit</td><td>" << run.maxTaps << "</td></tr>"
         << "<tr><td>shard</td><td>" << Escape(run.shard) << "</td></tr>"
         << "<tr><td>settings files of " << Escape(results.base.label) << "</td><td>" << HashList(run.settings)
         << "</td></tr>";
    // The label comes from one optional and the hashes from the other, so both must be present
    // before either is read.
    if (results.compare && run.compare)
        html << "<tr><td>settings files of " << Escape(results.compare->label) << "</td><td>" << HashList(*run.compare)
             << "</td></tr>";
    html << "<tr><td>version</td><td>" << Escape(run.version) << "</td></tr>"
         << "<tr><td>date</td><td>" << Escape(run.date) << "</td></tr></table>\n";
    return html.str();
}

// The verdict on the target, before anything else: it is the answer.
std::string VerdictTable(const RunResults& results) {
    // The target is kept as text in the run's details and parsed here. ReportHtml leaves this
    // table out when that text is empty.
    const Target target = ParseTarget(results.run.target);
    std::ostringstream html;
    html << "<h2>Verdict: " << Escape(target.text)
         << "</h2>\n<table class='verdict'><tr><th>settings</th><th>player "
            "model</th><th>value</th><th>95% CI</th><th>verdict</th></tr>\n";
    for (const SettingsRun* run : AllSettings(results))
        for (const PolicyGames& group : ByPolicy(run->rows)) {
            // Each pair of settings and model is judged alone, on its own games, so one run can
            // show different verdicts side by side.
            const TargetCheck check = CheckTarget(target, group.rows);
            // The last colour is for an interval that crosses a bound of the target. For a target
            // of 40 to 60, an interval of 45 to 55 meets it, 62 to 70 misses it, and 55 to 65 is
            // neither.
            const char* colour = check.verdict == Verdict::Meets    ? "#2f855a"
                                 : check.verdict == Verdict::Misses ? "#c53030"
                                                                    : "#975a16";
            html << "<tr><td>" << Escape(run->label) << "</td><td>" << Escape(NameOf(group.policy)) << "</td><td>"
                 << Number(check.value) << "</td><td>" << Number(check.ci.low) << " &ndash; " << Number(check.ci.high)
                 << "</td><td style='color:" << colour << "'><b>" << VerdictText(check.verdict) << "</b></td></tr>\n";
        }
    html << "</table>\n<p>A value meets the target when its whole 95% interval lies in " << Number(target.low)
         << " &ndash; " << Number(target.high) << ", misses it when the interval lies wholly outside.</p>\n";
    return html.str();
}

// One legend serves all the charts, because a colour belongs to a series and not to a chart.
std::string Legend(const std::vector<Series>& series) {
    std::ostringstream html;
    html << "<p class='legend'>";
    for (const Series& run : series)
        html << "<span style='color:" << run.colour << "'>&#9632; " << Escape(run.label) << "</span> ";
    html << "</p>\n";
    return html.str();
}

}  // namespace

std::string ReportHtml(const RunResults& results) {
    // Must live until the page is finished: the histograms hold pointers into it while they are
    // drawn.
    const auto series = AllSeries(results);
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html><head><meta charset='utf-8'><title>Chain Up balancing report</title>\n"
            "<style>body{font-family:sans-serif;margin:24px;color:#222}figure{display:inline-block;margin:4px}"
            "table{border-collapse:collapse}td,th{border:1px solid #ccc;padding:3px 8px;text-align:right}"
            "td:first-child{text-align:left}</style></head><body>\n"
         << "<h1>Balancing report: ";
    // Compared by address, so the base settings come without the joining word even if another
    // folder has the same label.
    for (const SettingsRun* run : AllSettings(results))
        html << (run == &results.base ? "" : " against ") << Escape(run->label);
    html << "</h1>\n";
    if (results.missingGames > 0)
        html << "<p class='warning'><b>Partial:</b> " << results.missingGames
             << " games of the run are missing from the shards merged here.</p>\n";
    if (!results.run.target.empty()) html << VerdictTable(results);
    html << Legend(series);
    // The outer loop sets the order of the charts, whatever the order of AllMeasures. A name that
    // no column bears draws nothing.
    for (const char* name : {"score", "taps", "best_number"})
        for (const MeasureColumn& column : AllMeasures())
            if (std::string(column.name) == name) html << MeasureHistogram(series, column);
    html << SurvivalCurve(series) << HazardCurve(series);
    // These two charts are built from taps instead of rows, and the base settings' trace decides
    // for the whole run whether they are drawn.
    if (!results.base.taps.empty()) html << FirstReachCurve(series) << ChainLengths(series);
    for (const Series& run : series) html << SummaryTable(run);
    // The series run settings by settings, model by model within each: every other settings
    // against the first, model for model; the skill depth is the last model against the first.
    const std::size_t models = series.size() / AllSettings(results).size();
    // Relies on each settings having the same models in the same order. With two settings of three
    // models, series 3 is compared with 0, 4 with 1 and 5 with 2.
    for (std::size_t other = models; other < series.size(); ++other)
        html << DifferenceTable(series[other % models], series[other]);
    // With one model the first and the last are the same series, so there is nothing to compare.
    // With two settings of three models the pairs are 0 and 2, then 3 and 5.
    if (models > 1)
        for (std::size_t first = 0; first < series.size(); first += models)
            html << DifferenceTable(series[first], series[first + models - 1]);
    html << "<p>Quantiles interpolate linearly between order statistics; the interval of a mean is "
            "mean &plusmn; t&middot;s/&radic;n, t Student's with n &minus; 1 degrees of freedom. Differences "
            "pair each game with the same seed's game on the other side.</p>\n"
         << RunFoot(results) << "</body></html>\n";
    return html.str();
}

}  // namespace chainup::simulate
