/*
 * Writes simulated games as CSV and reads them back. WriteCsv puts the header before the rows of
 * FormatRow; ReadCsv insists on that same header, hands each line to ParseRow and adds the file
 * name and line number to whatever error comes back. Header, FormatRow and ParseRow share one
 * column order, which must change in all three together.
 */
#include "app/simulate/GameRow.h"

#include <sstream>

#include "app/simulate/CsvFields.h"

namespace chainup::simulate {

namespace {

// Has to equal the number of names in CsvHeader, since ParseRow indexes fields up to kColumns - 1.
constexpr int kColumns = 11;

}  // namespace

const char* CsvHeader() {
    return "game,seed,policy,taps,score,best_number,merges,longest_chain,eliminations,stars,hit_max_taps";
}

std::string FormatRow(const GameRow& row) {
    const Measures& m = row.measures;
    std::ostringstream line;
    // Policy names contain no comma, so they can stand unquoted.
    line << row.index << ',' << row.seed << ',' << NameOf(row.policy) << ',' << m.taps << ',' << m.score << ','
         << m.bestNumber << ',' << m.merges << ',' << m.longestChain << ',' << m.eliminations << ',' << m.stars << ','
         << (m.hitMaxTaps ? 1 : 0);
    return line.str();
}

GameRow ParseRow(const std::string& line) {
    const std::vector<std::string> fields = SplitFields(line, kColumns);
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
    // Field has already refused negative numbers, so only values above 1 are left to turn away.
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
    // An empty file fails here too, while a header with a CRLF ending passes because ReadLine
    // drops the carriage return.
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
