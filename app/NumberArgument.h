#pragma once
// Whole numbers read from the command line: the text must be the number and nothing else.
#include <charconv>
#include <string>

namespace chainup {

template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && ptr == end;
}

}  // namespace chainup
