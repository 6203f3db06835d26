/*
 * Recognises a request for calibration and reads its options. The callback given to ForEachOption
 * compares the name, calls value() only in the branch that matched, and answers false for a name
 * it does not know.
 */
#include "app/simulate/CalibrateOptions.h"

#include <algorithm>

#include "app/Options.h"
#include "app/simulate/OptionWalk.h"
#include "app/simulate/SimulateOptions.h"

namespace chainup::simulate {

bool AsksForCalibration(const std::vector<std::string>& arguments) {
    return std::find(arguments.begin(), arguments.end(), "--calibrate") != arguments.end();
}

CalibrateOptions ParseCalibrateOptions(const std::vector<std::string>& arguments, int cores) {
    CalibrateOptions options;
    bool jobsGiven = false;
    ForEachOption(arguments, [&](const std::string& option, auto value, auto) {
        if (option == "--calibrate") options.analytics = value();
        else if (option == "--resources") options.resources = value();
        // With fewer games a temperature the fit would follow the draw of games more than T.
        else if (option == "--games") options.games = ParseCount(option, value(), 100, kMaxGames);
        else if (option == "--seed") options.seed = ParseSeed(value());
        else if (option == "--jobs") {
            options.jobs = ParseCount(option, value(), 1, kMaxJobs);
            jobsGiven = true;
        } else if (option == "--max-taps") options.maxTaps = ParseCount(option, value(), 1, kMaxTapsLimit);
        else return false;
        return true;
    });
    // Done after the walk, so a given --jobs wins. The flag is needed because "--jobs 1" looks
    // just like the default. A core count of 0 becomes 1.
    if (!jobsGiven) options.jobs = std::clamp(cores, 1, kMaxJobs);
    return options;
}

}  // namespace chainup::simulate
