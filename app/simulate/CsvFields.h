#pragma once
// Reading the simulator's CSV files back: fields, quoted for messages, and lines.
#include <charconv>
#include <istream>
#include <string>
#include <vector>

#include "app/simulate/GameRow.h"

namespace chainup::simulate {

// A field as a message quotes it: control characters written out (\r, \t, \x01), so that none
// is invisible or moves the terminal's cursor.
std::string Quoted(const std::string& text);

// A line without the carriage return that ends it in a file saved with CRLF line ends.
std::istream& ReadLine(std::istream& in, std::string& line);

// The comma-separated fields of a line, exactly `count` of them; throws CsvError otherwise.
std::vector<std::string> SplitFields(const std::string& line, std::size_t count);

template <class Number>
Number Field(const std::string& text, const char* name) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || ptr != end || value < 0)
        throw CsvError(std::string(name) + " is not a non-negative whole number: " + Quoted(text));
    return value;
}

}  // namespace chainup::simulate
