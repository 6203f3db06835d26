/*
 * Feeds hand-written analytics text to ReadAnalyticsGames and checks how each line is sorted: a
 * fresh game kept, a resumed game or another event only counted, or a bad line counted with the
 * first one's number remembered. The lines are built from a shared set of good fields, to which a
 * test adds the `resumed` flag or some fault. A last test gives the reader a stream that never
 * ends and expects an exception.
 */
#include "app/simulate/AnalyticsGames.h"

#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <streambuf>
#include <string>

using namespace chainup::simulate;

namespace {

AnalyticsGames Read(const std::string& text) {
    std::istringstream in(text);
    return ReadAnalyticsGames(in);
}

// The fields are pasted in as raw JSON text, so a test can leave one out, give it the wrong type
// or add an unknown one.
std::string Summary(const std::string& fields) { return R"({"event":"game_summary",)" + fields + "}"; }

// Lacks `resumed` on purpose: each use adds it, and without it a summary is a bad line.
const std::string kGood = R"("taps":31,"score":9520,"bestNumber":8,"seconds":48.5)";

TEST(AnalyticsGamesTest, KeepsWholeGamesCountsResumedOnesAndSkipsWhatIsNotAReport) {
    // In order: another event, a fresh game ended by CRLF, a blank line, a resumed game, another
    // event, and a fresh game with an unknown field and no line end. So two games are kept, and
    // neither the blank line nor the unknown field counts as bad.
    const std::string text = R"({"event":"game_started","level":null})"
                             "\n" +
                             Summary(kGood + R"(,"resumed":false)") + "\r\n\n" + Summary(kGood + R"(,"resumed":true)") +
                             "\n" + R"({"event":"game_finished"})" + "\n" +
                             Summary(R"("taps":2,"score":0,"bestNumber":3,"seconds":0,"resumed":false,"new":1)");
    const AnalyticsGames read = Read(text);
    ASSERT_EQ(read.games.size(), 2u);
    EXPECT_EQ(read.games[0], (game::GameSummary{31, 9520, 8, 48.5, false}));
    EXPECT_EQ(read.games[1].taps, 2);
    EXPECT_EQ(read.resumed, 1);
    EXPECT_EQ(read.otherReports, 2);
    EXPECT_EQ(read.badLines, 0);
}

TEST(AnalyticsGamesTest, EveryLineThatIsNotAWholeReportIsCountedBad) {
    const std::string bad[] = {
        "not json",
        "[1,2]",
        R"({"level":null})",
        R"({"event":7})",
        Summary(R"("taps":31,"score":9520,"bestNumber":8,"seconds":48.5)"),  // no resumed
        Summary(R"("taps":-1,"score":0,"bestNumber":3,"seconds":1,"resumed":false)"),
        Summary(R"("taps":2.5,"score":0,"bestNumber":3,"seconds":1,"resumed":false)"),
        Summary(R"("taps":"2","score":0,"bestNumber":3,"seconds":1,"resumed":false)"),
        Summary(R"("taps":2,"score":99999999999,"bestNumber":3,"seconds":1,"resumed":false)"),
        Summary(R"("taps":2,"score":0,"bestNumber":0,"seconds":1,"resumed":false)"),
        Summary(R"("taps":2,"score":0,"bestNumber":3,"seconds":-1,"resumed":false)"),
        Summary(R"("taps":2,"score":0,"bestNumber":3,"seconds":null,"resumed":false)"),
        Summary(R"("taps":2,"score":0,"bestNumber":3,"seconds":1,"resumed":1)"),
        // Too long to be the game's, even though it would parse.
        Summary(kGood + R"(,"resumed":false,"pad":")" + std::string(kMaxAnalyticsLineBytes, 'x') + "\""),
        std::string(100'000, '['),
        std::string("\xff\xfe\x00", 3),
    };
    std::string text = Summary(kGood + R"(,"resumed":false)") + "\n";
    for (const std::string& line : bad) text += line + "\n";
    const AnalyticsGames read = Read(text);
    EXPECT_EQ(read.games.size(), 1u);
    EXPECT_EQ(read.badLines, static_cast<int>(std::size(bad)));
    EXPECT_EQ(read.firstBadLine, 2);
}

// A stream with no end (a device, a pipe that never closes) is read only up to the limit.
TEST(AnalyticsGamesTest, AFileLargerThanTheLimitIsRefusedRatherThanReadOn) {
    // Each refill hands out the same 65,536 bytes and never reports the end. They hold no newline,
    // so a reader that checked its limit only between lines would never return.
    struct Endless : std::streambuf {
        std::string chunk = std::string(1 << 16, 'x');
        int_type underflow() override {
            setg(chunk.data(), chunk.data(), chunk.data() + chunk.size());
            return traits_type::to_int_type(chunk[0]);
        }
    } endless;
    std::istream in(&endless);
    EXPECT_THROW(ReadAnalyticsGames(in), AnalyticsTooLarge);
}

}  // namespace
