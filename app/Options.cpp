#include "app/Options.h"

#include <charconv>

namespace chainup {

namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && ptr == end;
}

void ParseScreen(const std::string& value, Options& options) {
    const auto x = value.find('x');
    int width = 0, height = 0;
    if (x == std::string::npos || !ParseNumber(value.substr(0, x), width) ||
        !ParseNumber(value.substr(x + 1), height) || width < 1 || height < 1 || width > 16384 || height > 16384)
        throw UsageError("--screen expects WIDTHxHEIGHT in pixels, got \"" + value + "\"");
    options.screenWidth = width;
    options.screenHeight = height;
    options.screenGiven = true;
}

}  // namespace

const char* UsageText() {
    return "usage: chainup [--headless | --offscreen] [--data-dir DIR] [--resources DIR] [--seed N]\n"
           "               [--screen WxH] [--script FILE|-]\n";
}

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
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
        if (argument == "--headless") {
            options.mode = Options::Mode::Headless;
        } else if (argument == "--offscreen") {
            options.mode = Options::Mode::Offscreen;
        } else if (argument == "--data-dir") {
            options.dataDir = path();
        } else if (argument == "--resources") {
            options.resources = path();
        } else if (argument == "--seed") {
            std::uint64_t seed = 0;
            const std::string& text = value();
            if (!ParseNumber(text, seed))
                throw UsageError("--seed expects a non-negative integer, got \"" + text + "\"");
            options.seed = seed;
        } else if (argument == "--screen") {
            ParseScreen(value(), options);
        } else if (argument == "--script") {
            options.script = path();
        } else {
            throw UsageError("unknown argument \"" + argument + "\"");
        }
    }
    if (options.script && options.mode == Options::Mode::Window)
        throw UsageError("--script needs --headless or --offscreen");
    return options;
}

}  // namespace chainup
