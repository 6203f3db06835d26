#pragma once
// One line of games.csv: which game, how it was played and what it did.
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/simulate/GameMeasures.h"
#include "app/simulate/Policy.h"

namespace chainup::simulate {

struct GameRow {
    int index = 0;  // the game's place in its run
    std::uint64_t seed = 0;
    PolicyChoice policy;
    Measures measures;
    bool operator==(const GameRow&) const = default;
};

// A file that does not hold rows, with the line that is wrong.
struct CsvError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const char* CsvHeader();
std::string FormatRow(const GameRow& row);
// Throws CsvError naming what is wrong.
GameRow ParseRow(const std::string& line);
void WriteCsv(std::ostream& out, const std::vector<GameRow>& rows);
// Rows of a file WriteCsv wrote; `name` is for messages.
std::vector<GameRow> ReadCsv(std::istream& in, const std::string& name);

}  // namespace chainup::simulate
