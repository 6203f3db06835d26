#pragma once
// The command line of a calibration (SimulateUsageText has it):
//   chainup simulate --calibrate FILE [--resources DIR] [--games N] [--seed S] [--jobs J] [--max-taps T]
// A bad value throws UsageError (app/Options.h) naming the option.
#include <cstdint>
#include <string>
#include <vector>

namespace chainup::simulate {

struct CalibrateOptions {
    std::string analytics;  // the file of real games
    std::string resources;  // the settings they were played on; empty: the shipped ones
    int games = 2000;       // simulated a temperature
    std::uint64_t seed = 1;
    int jobs = 1;  // set to the core count when not given
    int maxTaps = 10'000;
};

// Whether the arguments ask for a calibration rather than a run.
bool AsksForCalibration(const std::vector<std::string>& arguments);
CalibrateOptions ParseCalibrateOptions(const std::vector<std::string>& arguments, int cores);

}  // namespace chainup::simulate
