#pragma once
// Fits the noisy greedy player (softmax:T) to real games: the temperature whose simulated games'
// distributions of taps and of score lie closest to the real ones'. Closeness is the sum of the
// two Cramér–von Mises distances (smooth in T where the KS gap jumps); the fit tries a grid of
// temperatures from greedy to all but random, then narrows in on the best by golden-section
// search between its neighbours. Every temperature plays the same seeds, so the distance moves
// with T rather than with the draw of games. The goodness of the fit is the two-sample KS test
// of each measure, whose p-value takes no account of T having been fitted: a low one says the
// model does not describe the games; a high one does not prove it does.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/simulate/TwoSampleDistance.h"

namespace chainup::simulate {

constexpr int kMinCalibrationGames = 30;
// Temperatures whose KS p-values both pass this are the ones the games do not rule out.
constexpr double kPlausibleP = 0.05;

// Games' measures, each sorted ascending.
struct MeasuredGames {
    std::vector<double> taps, scores;
    MeasuredGames(std::vector<double> taps, std::vector<double> scores);
    std::size_t Size() const { return taps.size(); }
};

struct TemperatureFit {
    double temperature = 0;
    double distance = 0;
    KsTest taps, scores;
    double medianTaps = 0, medianScore = 0;  // of the simulated games
};

struct Calibration {
    TemperatureFit best;
    std::vector<TemperatureFit> tried;  // by temperature
    // The lowest and highest temperature tried that the games do not rule out, if any.
    std::optional<std::pair<double, double>> plausible;
};

using SimulateAt = std::function<MeasuredGames(double temperature)>;

Calibration FitTemperature(const MeasuredGames& real, const SimulateAt& simulate);

}  // namespace chainup::simulate
