/*
 * Exercises the record of best games, first in memory and then through its file. A game is
 * started, fed one turn per tap and ended; ending moves the running tally into the totals and, if
 * it scored, into a list of ten sorted by score. The file tests point the persistent data at a
 * temporary folder and check that a written record comes back whole, that an unusable file is
 * moved aside and that a best score from the save fills in when no record can be read.
 */
#include "game/core/BestGames.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/PersistentData.h"
#include "game/core/SaveBounds.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResetGame.h"
#include "tests/support/TempFolder.h"

using game::BestGame;
using game::BestGames;

namespace {

// One game of `taps` taps, each with a chain of `chain`, ending on `score`.
void Play(BestGames& record, int score, int taps = 3, int chain = 1, int highest = 7) {
    record.StartGame(3, "2026-12-01");
    // CountTurn takes the score reached so far, not the gain of the tap, so repeating the same
    // value still ends the game on it.
    for (int tap = 0; tap < taps; ++tap) record.CountTurn(chain, highest, score);
    record.EndGame("2026-12-25");
}

std::vector<int> Scores(const BestGames& record) {
    std::vector<int> scores;
    for (const BestGame& game : record.games) scores.push_back(game.score);
    return scores;
}

TEST(BestGamesTest, AGameCountsOnceWhenItEndsWithATap) {
    BestGames record;
    EXPECT_FALSE(record.EndGame("2026-12-25")) << "no tap: no game";
    record.StartGame(3, "2026-12-25");
    EXPECT_EQ(record.HighestNumberEver(), 3) << "the running game's board counts";
    record.CountTurn(2, 5, 40);
    record.CountTurn(4, 9, 120);
    record.CountTurn(1, 8, 130);
    // The maximum over turns of 2, 4 and 1, available while the game is still running; gamesPlayed
    // waits for the end.
    EXPECT_EQ(record.LongestChainEver(), 4);
    EXPECT_EQ(record.gamesPlayed, 0);
    EXPECT_TRUE(record.EndGame("2026-12-25"));
    EXPECT_FALSE(record.EndGame("2026-12-25")) << "counted once";
    // The last score, 130, stands, but the highest number is the 9 of the second turn, not the 8
    // of the last.
    EXPECT_EQ(record.games, (std::vector<BestGame>{{130, 9, 3, "2026-12-25"}}));
    EXPECT_EQ(record.current, game::GameTally{});

    // A fresh board ends the running game first; a game that scored nothing is played, not listed.
    record.CountTurn(0, 4, 0);
    EXPECT_TRUE(record.StartGame(3, "2026-12-26"));
    EXPECT_EQ(record.gamesPlayed, 2);
    EXPECT_EQ(record.games.size(), 1u);
    // The scoreless game counts in the divisor: (130 + 0) / 2 = 65.
    EXPECT_EQ(record.AverageScore(), 65);
    // The game started on the 26th had no tap, so starting another over it adds nothing: three
    // games are played, not four.
    Play(record, 1);
    EXPECT_EQ(record.AverageScore(), 44) << "131 / 3, rounded";
    EXPECT_EQ(record.longestChain, 4);
    EXPECT_EQ(record.highestNumber, 9);
}

TEST(BestGamesTest, TheTenBestStandBestFirstAndAnEqualScoreGoesAfterTheEarlierGame) {
    BestGames record;
    for (int score : {50, 10, 90, 30, 70, 20, 100, 60, 40, 80}) Play(record, score, 1);
    EXPECT_EQ(Scores(record), (std::vector<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
    Play(record, 10, 7);  // equals the last: the earlier stays
    EXPECT_EQ(record.games.back().taps, 1);
    // The list is full, so 55 goes in between 60 and 50 and the 10 at the end drops out.
    Play(record, 55, 5);
    EXPECT_EQ(Scores(record), (std::vector<int>{100, 90, 80, 70, 60, 55, 50, 40, 30, 20}));
    // An equal score goes in behind the one already there: the game of one tap keeps index 1 and
    // this one takes index 2.
    Play(record, 90, 9);
    EXPECT_EQ(record.games[1].taps, 1);
    EXPECT_EQ(record.games[2].taps, 9);
    // Ten games and three more; the one that did not make the list is counted too.
    EXPECT_EQ(record.gamesPlayed, 13);
}

TEST(BestGamesTest, CountsStopAtTheirBounds) {
    BestGames record;
    record.gamesPlayed = BestGames::kMaxCount;
    // The product is formed in 64 bits, as a total over many games needs more room than a single
    // score.
    record.totalScore = std::int64_t{BestGames::kMaxCount} * game::kMaxSavedScore;
    record.current.taps = BestGames::kMaxCount;
    // The tally is already at its tap limit, and the other values are far past theirs; adding to
    // or storing them unclamped would break the bounds that reading a file enforces.
    record.CountTurn(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    EXPECT_EQ(record.current, (game::GameTally{BestGames::kMaxCount, game::kMaxTileNumber, BestGames::kMaxCount,
                                               game::kMaxSavedScore}));
    record.EndGame("2026-12-25");
    EXPECT_EQ(record.gamesPlayed, BestGames::kMaxCount);
    EXPECT_EQ(record.AverageScore(), game::kMaxSavedScore);
    // What it writes, it reads back, ten games at their bounds included.
    record.games.assign(BestGames::kKept,
                        {game::kMaxSavedScore, game::kMaxTileNumber, BestGames::kMaxCount, "2026-12-25"});
    BestGames read;
    ASSERT_TRUE(read.FromJson(nlohmann::json::parse(record.Text())));
    // The fullest possible list must still fit the text capacity.
    EXPECT_LE(record.Text().size(), BestGames::kTextCapacity);
    EXPECT_EQ(read, record);
}

TEST(BestGamesTest, DatesAreCalendarDays) {
    std::tm local{};
    // std::tm counts years from 1900 and months from zero, so month 0 must come out as 01, padded
    // to two digits.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 5;
    EXPECT_EQ(BestGames::DateOf(local), "2026-01-05");
    // 2024 is a leap year as a multiple of 4, and 2000 as a multiple of 400.
    for (const char* day : {"2026-12-25", "2024-02-29", "2000-02-29", "0001-01-01", "9999-12-31"})
        EXPECT_TRUE(BestGames::IsDate(day)) << day;
    // 1900 is a multiple of 100 but not of 400, so it has no 29 February. "+026-12-25" has the
    // right length and would parse as a number, so each place must hold a digit.
    for (const char* day : {"2026-02-29", "1900-02-29", "2026-04-31", "2026-13-01", "2026-00-10", "0000-01-01",
                            "2026-1-01", "2026/12/25", "+026-12-25", "2026-12-2x", "", "yesterday"})
        EXPECT_FALSE(BestGames::IsDate(day)) << day;
}

class BestGamesFileTest : public testing::Test {
protected:
    // The folder is a member and exists before this body runs; likewise the destructor's body
    // resets the persistent data before the folder goes.
    BestGamesFileTest() { testing_support::ResetGame(folder.Path()); }
    ~BestGamesFileTest() override { engine::PersistentData::Reset(); }

    void WriteFile(const std::string& text) { folder.Write("best-games.json", text); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder.File(name)); }

    testing_support::TempFolder folder;
    testing_support::LogCapture log;
};

TEST_F(BestGamesFileTest, AWrittenRecordReadsBackAndTheSavesBestIsCarriedOverOnlyWithoutOne) {
    // Nothing is on the disk yet, so the save's 500 becomes an entry without number, taps or date.
    const BestGames carried = BestGames::Read(500);
    EXPECT_EQ(carried.games, (std::vector<BestGame>{{500, 0, 0, ""}}));
    EXPECT_EQ(carried.gamesPlayed, 0) << "the carried best is no game played";
    EXPECT_TRUE(BestGames::Read(0).games.empty());

    BestGames record = carried;
    Play(record, 800, 4, 2, 11);
    // Leaves a game running with one tap, so the round trip covers the unfinished tally as well.
    record.CountTurn(3, 12, 60);
    ASSERT_TRUE(record.Write());
    EXPECT_EQ(BestGames::Read(9999), record) << "a record on the disk is never replaced by the save's best";
}

TEST_F(BestGamesFileTest, AFileThatHoldsNoRecordIsKeptAsideAndTheSavesBestStands) {
    const std::string game = R"({"score":10,"highestNumber":4,"taps":2,"date":"2026-12-25"})";
    const auto file = [](const std::string& games, const std::string& totals) {
        return R"({"games":[)" + games + "]," + totals +
               R"(,"current":{"taps":0,"highestNumber":0,"longestChain":0,"score":0}})";
    };
    const std::string totals = R"("gamesPlayed":1,"totalScore":10,"longestChain":1,"highestNumber":4)";
    BestGames valid;
    // Proves the template acceptable as it stands, so that a case below which alters one value is
    // refused for that value.
    ASSERT_TRUE(valid.FromJson(nlohmann::json::parse(file(game, totals))));

    const std::string cases[] = {
        "not json",
        "[]",
        R"({"games":[]})",
        file(R"({"score":-10,"highestNumber":4,"taps":2,"date":"2026-12-25"})", totals),
        file(R"({"score":10,"highestNumber":1000001,"taps":2,"date":"2026-12-25"})", totals),
        file(R"({"score":10,"highestNumber":4,"taps":2.5,"date":"2026-12-25"})", totals),
        file(R"({"score":10,"highestNumber":4,"taps":2,"date":20261225})", totals),
        file(R"({"score":10,"highestNumber":4,"taps":2})", totals),
        file(game, R"("gamesPlayed":-1,"totalScore":10,"longestChain":1,"highestNumber":4)"),
        file(game, R"("gamesPlayed":1,"totalScore":1000000001,"longestChain":1,"highestNumber":4)"),
        file(game, R"("gamesPlayed":1,"totalScore":18446744073709551615,"longestChain":1,"highestNumber":4)"),
        file(game, R"("gamesPlayed":1,"totalScore":10,"longestChain":"1","highestNumber":4)"),
        R"({"games":[],"gamesPlayed":0,"totalScore":0,"longestChain":0,"highestNumber":0,"current":{"taps":-1,)"
        R"("highestNumber":0,"longestChain":0,"score":0}})",
        std::string(70 * 1024, ' '),
    };
    for (const std::string& text : cases) {
        WriteFile(text);
        // One bad value rejects the whole file: nothing of it is mixed with the carried best.
        EXPECT_EQ(BestGames::Read(500).games, (std::vector<BestGame>{{500, 0, 0, ""}})) << text.substr(0, 200);
        EXPECT_FALSE(Exists("best-games.json")) << text.substr(0, 200);
    }
    // Later files get a numbered suffix, so an earlier one kept aside is not overwritten.
    for (const char* kept : {"best-games.json.corrupt", "best-games.json.corrupt.1", "best-games.json.corrupt.2"})
        EXPECT_TRUE(Exists(kept)) << kept;
    EXPECT_NE(log.Lines().back().message.find("kept it as"), std::string::npos);
}

TEST_F(BestGamesFileTest, MoreThanTenGamesLeaveTheTenBestAndADayThatNeverWasLeavesTheGameUndated) {
    std::string games;
    // Writes scores 10 to 120 in ascending order, the reverse of what is kept; they add up to the
    // 780 in the totals.
    for (int score = 1; score <= 12; ++score)
        games += std::string(score > 1 ? "," : "") + R"({"score":)" + std::to_string(score * 10) +
                 R"(,"highestNumber":5,"taps":3,"date":")" + (score == 12 ? "2026-02-30" : "2026-12-01") + "\"}";
    WriteFile(R"({"games":[)" + games +
              R"(],"gamesPlayed":12,"totalScore":780,"longestChain":2,"highestNumber":5,)"
              R"("current":{"taps":0,"highestNumber":0,"longestChain":0,"score":0}})");
    const BestGames read = BestGames::Read(0);
    EXPECT_EQ(Scores(read), (std::vector<int>{120, 110, 100, 90, 80, 70, 60, 50, 40, 30}));
    // An impossible day in a well-formed text costs the game just its date, whereas a date that is
    // a number, or is missing, rejects the file.
    EXPECT_EQ(read.games.front(), (BestGame{120, 5, 3, ""}));
    EXPECT_EQ(read.games[1].date, "2026-12-01");
    // The totals keep all twelve games although two have left the list.
    EXPECT_EQ(read.gamesPlayed, 12);
    EXPECT_TRUE(Exists("best-games.json")) << "nothing kept aside";
}

}  // namespace
