/*
 * Writes simulated games' rows as CSV into memory and reads them back, expecting equal rows
 * whether lines end in LF or CRLF. Malformed text must instead raise CsvError with a message that
 * names the fault.
 */
#include "app/simulate/GameRow.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace chainup::simulate;

namespace {

TEST(GameRowTest, RowsSurviveTheFileWhole) {
    // The first seed is the largest 64-bit unsigned value, which a signed or floating-point step
    // on the way would spoil. The rows also cover both values of the last flag.
    const std::vector<GameRow> rows = {
        {0, 18446744073709551615ULL, PolicyKind::Greedy, {103, 31020, 12, 250, 3, 4, 98, false}},
        {7, 3, PolicyKind::Lookahead, {10000, 5, 6, 7, 8, 9, 10, true}},
    };
    std::stringstream file;
    WriteCsv(file, rows);
    EXPECT_EQ(ReadCsv(file, "games.csv"), rows);
}

TEST(GameRowTest, AFileSavedWithCrlfLineEndsReadsTheSame) {
    const std::vector<GameRow> rows = {{3, 9, PolicyKind::Random, {4, 50, 6, 2, 0, 1, 3, false}}};
    std::stringstream file;
    WriteCsv(file, rows);
    std::string crlf;
    for (const char c : file.str()) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::istringstream windows(crlf);
    EXPECT_EQ(ReadCsv(windows, "games.csv"), rows);
}

TEST(GameRowTest, ABadFileIsRefusedNamingTheLine) {
    const std::string header = std::string(CsvHeader()) + "\n";
    struct Case {
        std::string text, message;
    };
    const Case cases[] = {
        {"", "header"},
        {"seed,policy\n", "header"},
        {header + "0,1,random,1,2,3,4,5,6,7\n", "games.csv:2: a row has 10 fields"},
        {header + "0,1,random,1,2,3,4,5,6,7,0\n1,1,careful,1,2,3,4,5,6,7,0\n", "games.csv:3: unknown policy"},
        {header + "0,1,random,-1,2,3,4,5,6,7,0\n", "taps is not"},
        {header + "0,1,random,1,2,3,4,5,6,7,2\n", "hit_max_taps"},
        {header + "0,99999999999999999999,random,1,2,3,4,5,6,7,0\n", "seed is not"},
        {header + "0,1,random,1,2x,3,4,5,6,7,0\n", "score is not"},
        {header + "0,1,random,1,2,3,4,5,6,7,0\r\r\n", R"(hit_max_taps is not a non-negative whole number: "0\r")"},
        {header + "0,1,ran\x1b[2Jdom,1,2,3,4,5,6,7,0\n", R"(unknown policy "ran\x1b[2Jdom")"},
    };
    for (const Case& c : cases) {
        std::istringstream file(c.text);
        try {
            ReadCsv(file, "games.csv");
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const CsvError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
