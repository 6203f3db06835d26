#pragma once
// taps.csv, the trace --trace writes: one line per tap of every game, saying where the game
// stood after it. The report draws from it how long games take to reach each number and how
// long chains are.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/simulate/Policy.h"

namespace chainup::simulate {

struct TapRecord {
    int game = 0;
    PolicyChoice policy;
    int tap = 0;  // 1 for a game's first tap
    int tapsLeft = 0;
    int highestNumber = 0;  // the highest number reached so far
    int merges = 0;         // every merge of the turn
    int chainLength = 0;    // the tap's own chain
    int eliminations = 0;
    int score = 0;  // the highest the score has been, as games.csv counts it
    bool operator==(const TapRecord&) const = default;
};

const char* TapsCsvHeader();
std::string FormatTap(const TapRecord& record);
// Throws CsvError (GameRow.h) naming what is wrong.
TapRecord ParseTap(const std::string& line);
void WriteTapsCsv(std::ostream& out, const std::vector<TapRecord>& taps);
std::vector<TapRecord> ReadTapsCsv(std::istream& in, const std::string& name);

}  // namespace chainup::simulate
