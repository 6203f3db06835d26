#include "app/simulate/GameRow.h"

#include <charconv>
#include <sstream>

namespace chainup::simulate {

namespace {

constexpr int kColumns = 11;

// A field as a message quotes it: control characters written out (\r, \t, \x01), so that none
// is invisible or moves the terminal's cursor.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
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

template <class Number>
Number Field(const std::string& text, const char* name) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || ptr != end || value < 0)
        throw CsvError(std::string(name) + " is not a non-negative whole number: " + Quoted(text));
    return value;
}

// A line without the carriage return that ends it in a file saved with CRLF line ends.
std::istream& ReadLine(std::istream& in, std::string& line) {
    if (std::getline(in, line) && line.ends_with('\r')) line.pop_back();
    return in;
}

}  // namespace

const char* CsvHeader() {
    return "game,seed,policy,taps,score,best_number,merges,longest_chain,eliminations,stars,hit_max_taps";
}

std::string FormatRow(const GameRow& row) {
    const Measures& m = row.measures;
    std::ostringstream line;
    line << row.index << ',' << row.seed << ',' << NameOf(row.policy) << ',' << m.taps << ',' << m.score << ','
         << m.bestNumber << ',' << m.merges << ',' << m.longestChain << ',' << m.eliminations << ',' << m.stars << ','
         << (m.hitMaxTaps ? 1 : 0);
    return line.str();
}

GameRow ParseRow(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    if (fields.size() != kColumns)
        throw CsvError("a row has " + std::to_string(fields.size()) + " fields, not " + std::to_string(kColumns));
    GameRow row;
    row.index = Field<int>(fields[0], "game");
    row.seed = Field<std::uint64_t>(fields[1], "seed");
    const auto policy = PolicyFromName(fields[2]);
    if (!policy) throw CsvError("unknown policy " + Quoted(fields[2]));
    row.policy = *policy;
    Measures& m = row.measures;
    m.taps = Field<int>(fields[3], "taps");
    m.score = Field<int>(fields[4], "score");
    m.bestNumber = Field<int>(fields[5], "best_number");
    m.merges = Field<int>(fields[6], "merges");
    m.longestChain = Field<int>(fields[7], "longest_chain");
    m.eliminations = Field<int>(fields[8], "eliminations");
    m.stars = Field<int>(fields[9], "stars");
    const int hit = Field<int>(fields[10], "hit_max_taps");
    if (hit > 1) throw CsvError("hit_max_taps is neither 0 nor 1");
    m.hitMaxTaps = hit == 1;
    return row;
}

void WriteCsv(std::ostream& out, const std::vector<GameRow>& rows) {
    out << CsvHeader() << '\n';
    for (const GameRow& row : rows) out << FormatRow(row) << '\n';
}

std::vector<GameRow> ReadCsv(std::istream& in, const std::string& name) {
    std::string line;
    if (!ReadLine(in, line) || line != CsvHeader()) throw CsvError(name + ": not a games.csv (its header differs)");
    std::vector<GameRow> rows;
    for (int number = 2; ReadLine(in, line); ++number) {
        if (line.empty()) continue;
        try {
            rows.push_back(ParseRow(line));
        } catch (const CsvError& error) {
            throw CsvError(name + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    return rows;
}

}  // namespace chainup::simulate
