/*
 * Lays a finished calibration out as plain text. CalibrationText builds the whole report in one
 * string stream from the run's settings, the reading counts, the real games and the fit; the small
 * helpers before it turn single numbers and counts into words. Nothing is fitted here: only the
 * medians of the real games are computed, the rest is taken from the fit as it stands.
 */
#include "app/simulate/CalibrationReport.h"

#include <cstdio>
#include <sstream>

#include "app/simulate/Statistics.h"

namespace chainup::simulate {

namespace {

std::string Format(const char* format, double value) {
    // The format must take exactly one double. A result longer than 63 characters is cut off, not
    // overrun.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Three significant figures: the fit is no finer.
std::string Temperature(double t) { return Format("%.3g", t); }

std::string Plural(int count, const char* one, const char* many) {
    // Only 1 takes the singular, so an empty file reads as "0 finished games".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string WhatWasRead(const AnalyticsGames& read) {
    std::string text = Plural(static_cast<int>(read.games.size()), "finished game", "finished games");
    // The clauses on resumed games and bad lines appear only when there are some, so firstBadLine
    // is read only when a bad line exists.
    if (read.resumed > 0)
        text += "; " + Plural(read.resumed, "game", "games") + " resumed from a save left out (its taps before " +
                "the restart are not known)";
    if (read.badLines > 0)
        text += "; " + Plural(read.badLines, "bad line", "bad lines") + " skipped (the first is line " +
                std::to_string(read.firstBadLine) + ")";
    return text;
}

}  // namespace

std::string CalibrationText(const CalibrationRun& run, const AnalyticsGames& read, const MeasuredGames& real,
                            const Calibration& fit) {
    const TemperatureFit& best = fit.best;
    std::ostringstream out;
    out << "Calibration on " << run.file << ": " << WhatWasRead(read) << ".\n"
        << "Simulated: " << run.gamesPerTemperature << " games a temperature on " << run.settings << ", seed "
        << run.seed << ".\n\n"
        << "Best fit: softmax:" << Temperature(best.temperature) << "\n"
        << "                real   simulated\n"
        << "  median taps  " << Format("%5.0f", Quantile(real.taps, 0.5)) << "   " << Format("%9.0f", best.medianTaps)
        << "\n"
        << "  median score " << Format("%5.0f", Quantile(real.scores, 0.5)) << "   "
        << Format("%9.0f", best.medianScore) << "\n\n"
        << "Goodness: taps KS D = " << Format("%.3f", best.taps.d) << ", p = " << Format("%.3g", best.taps.p)
        << "; score KS D = " << Format("%.3f", best.scores.d) << ", p = " << Format("%.3g", best.scores.p)
        << " (two-sample KS; T fitted on the same games, so p is optimistic)\n";
    // The exact opposite of the test that makes a temperature plausible, so a p-value equal to the
    // limit counts as a failure in both places.
    if (best.taps.p <= kPlausibleP || best.scores.p <= kPlausibleP)
        out << "The noisy player does not describe these games well: no temperature plays like them.\n";
    // Comparing with 0 exactly works because the grid holds a literal 0 that is passed on without
    // arithmetic.
    if (fit.plausible)
        out << "Temperatures the games do not rule out (KS p > " << kPlausibleP
            << " for taps and score): " << Temperature(fit.plausible->first) << " to "
            << Temperature(fit.plausible->second)
            << (fit.plausible->first == 0 ? " (below about 0.3 every temperature plays as greedy does)" : "") << "\n";
    out << "\ntemperature  distance  taps p  score p\n";
    // Widths of 11, 10, 8 and 9 end each number under the last letter of its heading; a changed
    // heading needs a changed width.
    for (const TemperatureFit& tried : fit.tried)
        out << Format("%11.4g", tried.temperature) << Format("%10.4f", tried.distance) << Format("%8.3f", tried.taps.p)
            << Format("%9.3f", tried.scores.p) << "\n";
    return out.str();
}

}  // namespace chainup::simulate
