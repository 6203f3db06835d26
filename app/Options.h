#pragma once
// The chainup command line.
//   chainup [--headless | --offscreen] [--data-dir DIR] [--resources DIR] [--seed N]
//           [--screen WxH] [--script FILE|-]
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace chainup {

struct Options {
    enum class Mode { Window, Headless, Offscreen };
    Mode mode = Mode::Window;
    std::optional<std::string> dataDir;
    std::optional<std::string> resources;
    std::optional<std::uint64_t> seed;
    int screenWidth = 1080;  // headless and offscreen: the screen; window: the window's size
    int screenHeight = 1920;
    bool screenGiven = false;
    std::optional<std::string> script;  // "-" is standard input
};

// A command line that does not parse; the message names the offending argument.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Options ParseOptions(const std::vector<std::string>& arguments);
const char* UsageText();

}  // namespace chainup
