/*
 * Turns the command line into an Options value and holds the texts for help, usage and version.
 * ParseOptions walks the arguments once, from left to right, and hands values with a format of
 * their own to ParseScreen, ParseSeed and ParseDate. What does not parse is thrown as UsageError,
 * which RunMain prints with the short usage. Nothing is applied here: the caller acts on the
 * finished Options.
 */
#include "app/Options.h"

#include <chrono>

#include "app/NumberArgument.h"
#include "engine/time/LocalClock.h"
#include "game/play/KeyboardPlay.h"

namespace chainup {

namespace {

// Splits at the first x: "1080x1920" gives 1080 and 1920, while "10x20x30" fails because "20x30"
// is not a whole number. The search result is tested first, so a text without an x never reaches
// the numbers.
void ParseScreen(const std::string& value, Options& options) {
    const auto x = value.find('x');
    int width = 0, height = 0;
    if (x == std::string::npos || !ParseNumber(value.substr(0, x), width) ||
        !ParseNumber(value.substr(x + 1), height) || width < 1 || height < 1 || width > 16384 || height > 16384)
        throw UsageError("--screen expects WIDTHxHEIGHT in pixels, got \"" + value + "\"");
    // Written after the checks, so a rejected value leaves options untouched. screenGiven tells an
    // explicit 1080x1920 from the same default, which matters to a window's remembered place.
    options.screenWidth = width;
    options.screenHeight = height;
    options.screenGiven = true;
}

}  // namespace

// std::from_chars takes no sign for an unsigned type and reports overflow, so "-1", "+5" and
// 18446744073709551616 are refused rather than wrapped. An empty text fails too. The largest seed
// is 18446744073709551615.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    if (!ParseNumber(text, seed)) throw UsageError("--seed expects a non-negative integer, got \"" + text + "\"");
    return seed;
}

long long ParseDate(const std::string& text) {
    const auto bad = [&] {
        return UsageError("--date expects a date from 1970-01-01 to 9999-12-31, got \"" + text + "\"");
    };
    // Fixing the length and the dashes first keeps the substr calls below in range and limits the
    // year to four digits, which is where the upper bound of 9999 comes from.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') throw bad();
    unsigned year = 0, month = 0, day = 0;
    // Unsigned fields that must be digits throughout: "2024-+1-05" and "2024- 1-05" fail here.
    if (!ParseNumber(text.substr(0, 4), year) || !ParseNumber(text.substr(5, 2), month) ||
        !ParseNumber(text.substr(8, 2), day))
        throw bad();
    const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(year)), std::chrono::month(month),
                                           std::chrono::day(day)};
    // ok() checks the day against the month and leap years: 2024-02-29 passes, 2023-02-29 and
    // 2024-04-31 do not. Years before 1970 are valid dates to std::chrono, so they need their own
    // test.
    if (!date.ok() || year < 1970) throw bad();
    return engine::LocalClock::DaysSince1970(year, static_cast<int>(month), static_cast<int>(day));
}

// The same usage lines stand in HelpText; a new option has to be added to both, and to the
// branches of ParseOptions.
const char* UsageText() {
    return "usage: chainup [--headless | --offscreen] [--data-dir DIR] [--resources DIR] [--seed N]\n"
           "               [--screen WxH] [--script FILE|-] [--date YYYY-MM-DD] [--recording-hand]\n"
           "       chainup --help | --version\n"
           "       chainup simulate ... | chainup replay ...   (chainup simulate --help)\n";
}

// The list of exit codes repeats the values of ExitCode in Runner.cpp, so the two must change
// together. The keys come from KeyboardPlay, which keeps them in one place.
std::string HelpText() {
    return std::string(
               "Chain Up: tap a tile to raise its number; three or more equal tiles together merge, and merges chain.\n"
               "\n"
               "usage: chainup [--headless | --offscreen] [--data-dir DIR] [--resources DIR] [--seed N]\n"
               "               [--screen WxH] [--script FILE|-] [--date YYYY-MM-DD] [--recording-hand]\n"
               "       chainup --help | --version\n"
               "\n"
               "Without a mode the game opens in a window.\n"
               "\n"
               "  --headless        run without drawing, playing the --script commands\n"
               "  --offscreen       run drawing every frame offscreen (for screenshots)\n"
               "  --data-dir DIR    keep the save, settings and logs in DIR\n"
               "  --resources DIR   read the game's data (settings assets, font) from DIR\n"
               "  --seed N          seed the random generator with N, for a repeatable game\n"
               "  --screen WxH      the screen's size in pixels; in a window, the window's size\n"
               "  --script FILE|-   play the commands in FILE, or standard input for -\n"
               "  --date YYYY-MM-DD the menu's daily board is that date's, not today's\n"
               "  --recording-hand  in a window, a pointing hand for screen recordings: H shows or hides it,\n"
               "                    F makes it follow the pointer or stay\n"
               "  --help            print this help and exit\n"
               "  --version         print the version and exit\n"
               "\n"
               "For designers, `chainup simulate` plays many games headless and reports on them, and\n"
               "`chainup replay` plays one of them again (`chainup simulate --help` gives their usage).\n"
               "\n"
               "One copy of the game plays a data folder at a time: a second one started on the same folder\n"
               "says that Chain Up is already open and exits without touching it.\n"
               "\n"
               "Exit codes: 0 done, 1 failure, 2 bad command line, script or data folder, 3 broken settings asset,\n"
               "4 the data folder is in use by another copy of the game.\n"
               "\n"
               "Keys:\n") +
           game::KeyboardPlay::kKeys + "\n";
}

std::string VersionText() { return std::string("chainup ") + CHAINUP_VERSION; }

// A repeated option overwrites the earlier one, and the two modes do the same: "--headless
// --offscreen" ends as Offscreen.
Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves i on to the value, so the loop does not read it again as an option. The reference
        // argument still names the option after that, which the error messages rely on. The value
        // is taken as it stands, even if it begins with dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw UsageError(argument + " needs a value");
            return arguments[++i];
        };
        // An empty path would name the root or the working folder by accident.
        auto path = [&]() -> const std::string& {
            const std::string& text = value();
            if (text.empty()) throw UsageError(argument + " needs a path, got an empty one");
            return text;
        };
        if (argument == "--help" || argument == "-h") {
            options.action = Options::Action::Help;
            // Returning from inside the loop also skips the check on --script below, so "--script
            // FILE --help" prints the help.
            return options;
        } else if (argument == "--version") {
            options.action = Options::Action::Version;
            return options;
        } else if (argument == "--headless") {
            options.mode = Options::Mode::Headless;
        } else if (argument == "--offscreen") {
            options.mode = Options::Mode::Offscreen;
        } else if (argument == "--data-dir") {
            options.dataDir = path();
        } else if (argument == "--resources") {
            options.resources = path();
        } else if (argument == "--seed") {
            options.seed = ParseSeed(value());
        } else if (argument == "--screen") {
            ParseScreen(value(), options);
        } else if (argument == "--date") {
            options.date = ParseDate(value());
        } else if (argument == "--recording-hand") {
            options.recordingHand = true;
        } else if (argument == "--script") {
            // "-" for standard input is not empty and passes the path check like a file name.
            options.script = path();
        } else {
            throw UsageError("unknown argument \"" + argument + "\"");
        }
    }
    // Checked after the loop because the mode may follow the script: "--script FILE --headless" is
    // valid.
    if (options.script && options.mode == Options::Mode::Window)
        throw UsageError("--script needs --headless or --offscreen");
    return options;
}

}  // namespace chainup
