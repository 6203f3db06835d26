/*
 * Searches for the softmax temperature whose simulated games come closest to real ones.
 * FitTemperature scores a fixed grid and Refine then narrows the interval around the best grid
 * point, both through Distance, which runs the simulation callback and remembers the fit by
 * temperature. Result only reads those remembered fits, so it has to come after the search.
 */
#include "app/simulate/Calibration.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/simulate/Statistics.h"

namespace chainup::simulate {

namespace {

// From greedy (no game plays otherwise below about 0.3) to all but random (above about 20).
constexpr double kGrid[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.7, 1, 1.5, 2, 3, 5, 7, 10, 20, 50, 100};
constexpr int kRefinements = 10;

class Fitter {
public:
    Fitter(const MeasuredGames& real, const SimulateAt& simulate) : real_(real), simulate_(simulate) {}

    double Distance(double temperature) {
        // Keyed by the exact double, so asking again for a temperature costs no second simulation.
        // The search loops compare freely because of this.
        auto known = tried_.find(temperature);
        if (known == tried_.end()) known = tried_.emplace(temperature, Evaluate(temperature)).first;
        return known->second.distance;
    }

    // Golden-section search over [low, high], on a log scale where both ends are above 0.
    void Refine(double low, double high) {
        // Zero has no logarithm, so an interval that starts at 0 is searched linearly.
        const bool logScale = low > 0;
        const auto to = [&](double t) { return logScale ? std::log(t) : t; };
        const auto from = [&](double u) { return logScale ? std::exp(u) : u; };
        const double ratio = (std::sqrt(5.0) - 1) / 2;
        double a = to(low), b = to(high);
        double c = b - ratio * (b - a), d = a + ratio * (b - a);
        for (int i = 0; i < kRefinements; ++i) {
            // The surviving inner point becomes the other inner point of the next pass, so after
            // the first pass each one simulates at most one new temperature. Ten passes shrink the
            // interval to about 0.8% of its width.
            if (Distance(from(c)) < Distance(from(d))) {
                b = d;
                d = c;
                c = b - ratio * (b - a);
            } else {
                a = c;
                c = d;
                d = a + ratio * (b - a);
            }
        }
    }

    Calibration Result() const {
        Calibration calibration;
        for (const auto& [temperature, fit] : tried_) {
            calibration.tried.push_back(fit);
            // The map runs in ascending temperature, so a tie goes to the lower one. The size test
            // takes the first fit, as a fresh best has distance 0.
            if (fit.distance < calibration.best.distance || calibration.tried.size() == 1) calibration.best = fit;
            if (fit.taps.p > kPlausibleP && fit.scores.p > kPlausibleP) {
                if (!calibration.plausible) calibration.plausible = {temperature, temperature};
                calibration.plausible->second = temperature;
            }
        }
        return calibration;
    }

private:
    TemperatureFit Evaluate(double temperature) {
        const MeasuredGames played = simulate_(temperature);
        TemperatureFit fit;
        fit.temperature = temperature;
        fit.distance = CramerVonMises(real_.taps, played.taps) + CramerVonMises(real_.scores, played.scores);
        fit.taps = KolmogorovSmirnov(real_.taps, played.taps);
        fit.scores = KolmogorovSmirnov(real_.scores, played.scores);
        fit.medianTaps = Quantile(played.taps, 0.5);
        fit.medianScore = Quantile(played.scores, 0.5);
        return fit;
    }

    const MeasuredGames& real_;
    const SimulateAt& simulate_;
    std::map<double, TemperatureFit> tried_;
};

}  // namespace

MeasuredGames::MeasuredGames(std::vector<double> tapsPlayed, std::vector<double> finalScores)
    : taps(std::move(tapsPlayed)), scores(std::move(finalScores)) {
    // Each measure is sorted on its own, so taps[i] and scores[i] need not come from the same game
    // afterwards.
    std::sort(taps.begin(), taps.end());
    std::sort(scores.begin(), scores.end());
}

Calibration FitTemperature(const MeasuredGames& real, const SimulateAt& simulate) {
    Fitter fitter(real, simulate);
    constexpr std::size_t kPoints = std::size(kGrid);
    std::size_t best = 0;
    for (std::size_t k = 0; k < kPoints; ++k)
        if (fitter.Distance(kGrid[k]) < fitter.Distance(kGrid[best])) best = k;
    // A best of 1 is refined between 0.7 and 1.5; at either end of the grid the interval stops at
    // the end itself, as in 0 to 0.1.
    fitter.Refine(kGrid[best == 0 ? 0 : best - 1], kGrid[std::min(best + 1, kPoints - 1)]);
    return fitter.Result();
}

}  // namespace chainup::simulate
