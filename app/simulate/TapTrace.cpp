/*
 * Converts tap records to lines of comma-separated text and back, singly or as a whole file with a
 * header. FormatTap and ParseTap must agree on the order of the fields, because the worker
 * processes also send their taps through this pair.
 */
#include "app/simulate/TapTrace.h"

#include <sstream>

#include "app/simulate/CsvFields.h"

namespace chainup::simulate {

namespace {

// Has to change together with the header, FormatTap and the field indexes in ParseTap.
constexpr int kColumns = 9;

}  // namespace

const char* TapsCsvHeader() {
    return "game,policy,tap,taps_left,highest_number,merges,chain_length,eliminations,score";
}

std::string FormatTap(const TapRecord& r) {
    std::ostringstream line;
    line << r.game << ',' << NameOf(r.policy) << ',' << r.tap << ',' << r.tapsLeft << ',' << r.highestNumber << ','
         << r.merges << ',' << r.chainLength << ',' << r.eliminations << ',' << r.score;
    return line.str();
}

TapRecord ParseTap(const std::string& line) {
    const std::vector<std::string> fields = SplitFields(line, kColumns);
    TapRecord r;
    r.game = Field<int>(fields[0], "game");
    // The name has to be one that PolicyFromName knows; anything else is an error, not a default.
    const auto policy = PolicyFromName(fields[1]);
    if (!policy) throw CsvError("unknown policy " + Quoted(fields[1]));
    r.policy = *policy;
    r.tap = Field<int>(fields[2], "tap");
    r.tapsLeft = Field<int>(fields[3], "taps_left");
    r.highestNumber = Field<int>(fields[4], "highest_number");
    r.merges = Field<int>(fields[5], "merges");
    r.chainLength = Field<int>(fields[6], "chain_length");
    r.eliminations = Field<int>(fields[7], "eliminations");
    r.score = Field<int>(fields[8], "score");
    return r;
}

void WriteTapsCsv(std::ostream& out, const std::vector<TapRecord>& taps) {
    out << TapsCsvHeader() << '\n';
    for (const TapRecord& record : taps) out << FormatTap(record) << '\n';
}

std::vector<TapRecord> ReadTapsCsv(std::istream& in, const std::string& name) {
    std::string line;
    // The header must match exactly, so a file with other or reordered columns is refused before
    // any line is parsed.
    if (!ReadLine(in, line) || line != TapsCsvHeader()) throw CsvError(name + ": not a taps.csv (its header differs)");
    std::vector<TapRecord> taps;
    for (int number = 2; ReadLine(in, line); ++number) {
        if (line.empty()) continue;
        try {
            taps.push_back(ParseTap(line));
        } catch (const CsvError& error) {
            throw CsvError(name + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    return taps;
}

}  // namespace chainup::simulate
