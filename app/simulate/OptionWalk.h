#pragma once
// The designers' command lines, read option by option (SimulateOptions.h, CalibrateOptions.h).
#include <string>
#include <vector>

#include "app/NumberArgument.h"
#include "app/Options.h"

namespace chainup::simulate {

// A whole number from min to max, or UsageError naming the option.
inline int ParseCount(const std::string& option, const std::string& text, int min, int max) {
    int value = 0;
    if (!ParseNumber(text, value) || value < min || value > max)
        throw UsageError(option + " expects a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                         ", got \"" + text + "\"");
    return value;
}

// Walks the arguments, handing each option and a way to take its value, or the values up to the
// next option, to `read`, which says whether it knows the option.
template <class Read>
void ForEachOption(const std::vector<std::string>& arguments, Read read) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) throw UsageError(argument + " needs a value");
            return arguments[++i];
        };
        auto rest = [&]() {
            std::vector<std::string> values;
            while (i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0) values.push_back(arguments[++i]);
            return values;
        };
        if (!read(argument, value, rest)) throw UsageError("unknown argument \"" + argument + "\"");
    }
}

}  // namespace chainup::simulate
