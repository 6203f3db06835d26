/*
 * Splits lines of simple CSV and makes field text printable for error messages. Commas always
 * separate here, as quotation marks get no special treatment.
 */
#include "app/simulate/CsvFields.h"

#include <sstream>

namespace chainup::simulate {

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could count as control
        // characters and UTF-8 text would be escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') quoted += "\\r";
        else if (c == '\t') quoted += "\\t";
        else if (c == '\\' || c == '"') (quoted += '\\') += c;
        else if (byte < 0x20 || byte == 0x7f) {
            constexpr char kHex[] = "0123456789abcdef";
            ((quoted += "\\x") += kHex[byte >> 4]) += kHex[byte & 0xf];
        } else quoted += c;
    }
    return quoted + '"';
}

std::istream& ReadLine(std::istream& in, std::string& line) {
    if (std::getline(in, line) && line.ends_with('\r')) line.pop_back();
    return in;
}

std::vector<std::string> SplitFields(const std::string& line, std::size_t count) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    // An empty field between commas counts, but one after a final comma does not: "a,,b" gives
    // three fields, "a,b," two.
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    if (fields.size() != count)
        throw CsvError("a row has " + std::to_string(fields.size()) + " fields, not " + std::to_string(count));
    return fields;
}

}  // namespace chainup::simulate
