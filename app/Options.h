#pragma once
// The chainup command line.
//   chainup [--headless | --offscreen] [--data-dir DIR] [--resources DIR] [--seed N]
//           [--screen WxH] [--script FILE|-] [--date YYYY-MM-DD] [--recording-hand]
//   chainup --help | --version
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace chainup {

struct Options {
    enum class Mode { Window, Headless, Offscreen };
    // Help and Version print and exit before anything starts.
    enum class Action { Play, Help, Version };
    Action action = Action::Play;
    Mode mode = Mode::Window;
    std::optional<std::string> dataDir;
    std::optional<std::string> resources;
    std::optional<std::uint64_t> seed;
    int screenWidth = 1080;  // headless and offscreen: the screen; window: the window's size
    int screenHeight = 1920;
    bool screenGiven = false;
    std::optional<std::string> script;  // "-" is standard input
    std::optional<long long> date;      // the day the daily board is of, in days since 1970-01-01
    bool recordingHand = false;
};

// A command line that does not parse; the message names the offending argument.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The value of --seed, wherever a command takes one.
std::uint64_t ParseSeed(const std::string& text);

// The value of --date: a date from 1970-01-01 to 9999-12-31, as days since the first.
long long ParseDate(const std::string& text);

// Arguments are read in order: --help or --version ends the reading, so what follows them is not
// looked at, while a bad argument before them is still an error.
Options ParseOptions(const std::vector<std::string>& arguments);
// The short form, shown after a usage error.
const char* UsageText();
// The usage and what each option does, for --help.
std::string HelpText();
// "chainup VERSION".
std::string VersionText();

}  // namespace chainup
