#pragma once
// The calibration's findings in words, for standard output: what was read from the file, the
// fitted temperature beside the real games, its goodness, the temperatures the games do not rule
// out and the distance at every temperature tried.
#include <string>

#include "app/simulate/AnalyticsGames.h"
#include "app/simulate/Calibration.h"

namespace chainup::simulate {

struct CalibrationRun {
    std::string file;
    std::string settings;  // the settings folder's label
    int gamesPerTemperature = 0;
    std::uint64_t seed = 0;
};

std::string CalibrationText(const CalibrationRun& run, const AnalyticsGames& read, const MeasuredGames& real,
                            const Calibration& fit);

}  // namespace chainup::simulate
