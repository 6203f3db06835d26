#pragma once
// The player's ten best games and the statistics of every game played, in
// "<persistent data folder>/best-games.json" beside the save (a SideFile: bounded to 64 KiB,
// atomic writes, a damaged file kept aside and never a cost to the save).
//
// A game counts once, when it ends with at least one tap taken: lost, given up for a new game,
// or gone because its board could not be restored. The running game's tally (taps, highest
// number, longest chain, score) is in the file too, so a restart goes on counting it (the game
// flow writes it at most once a second, and at a game's end, a pause and a quit).
//
// Outside input: a file that is not JSON, has a member of the wrong type, a negative number or
// one above its bound holds no best games; it is kept aside and the record starts again from
// the save's best score. More than ten games: the ten best stand. A date that is no calendar
// day: that game's date is unknown. The save's best score, on a first start (no file, or a file
// kept aside), is carried over as one game whose highest number, taps and date are unknown (0
// and ""), counted in no statistic.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/storage/FileStore.h"

namespace game {

struct BestGame {
    int score = 0;
    int highestNumber = 0;  // 0: unknown
    int taps = 0;           // 0: unknown
    std::string date;       // the local day it ended, "YYYY-MM-DD"; "" when unknown

    bool operator==(const BestGame&) const = default;
};

// The running game so far.
struct GameTally {
    int taps = 0;
    int highestNumber = 0;
    int longestChain = 0;  // the most merges of one tap's chain
    int score = 0;

    bool operator==(const GameTally&) const = default;
};

struct BestGames {
    static constexpr std::size_t kKept = 10;
    static constexpr int kMaxCount = 1'000'000'000;     // games played, a game's taps, a chain
    static constexpr std::size_t kTextCapacity = 2048;  // more than the longest Text

    std::vector<BestGame> games;  // best first; among equal scores, the earlier first
    int gamesPlayed = 0;
    std::int64_t totalScore = 0;  // of the games played
    int longestChain = 0;
    int highestNumber = 0;
    GameTally current;

    bool operator==(const BestGames&) const = default;

    // Rounded to the nearest point; 0 with no game played.
    int AverageScore() const;
    // Over the games played and the running one.
    int LongestChainEver() const;
    int HighestNumberEver() const;

    // An accepted tap of the running game: its chain's merges, the board's highest number and
    // the score after it (a losing turn's score is the one the game ended with).
    void CountTurn(int chainMerges, int highestOnBoard, int score);
    // A restored game goes on; its board shows at least `highestOnBoard`.
    void ResumeGame(int highestOnBoard);
    // A fresh board: the running game, if it had a tap, ends on `date` first. True when it did.
    bool StartGame(int highestOnBoard, const std::string& date);
    // The running game ends on `date`: counted when it had a tap. True when it was.
    bool EndGame(const std::string& date);

    // The day of a local calendar time, as a game's date.
    static std::string DateOf(const std::tm& local);
    // Whether `date` is "YYYY-MM-DD" for a day of the calendar (years 1 to 9999).
    static bool IsDate(const std::string& date);

    // The record as the file holds it: JSON, its members in a fixed order.
    std::string Text() const;
    // The record in `json`; false when it holds none (the record is then left as it was).
    bool FromJson(const nlohmann::json& json);

    static std::string FilePath();
    // The record in the file; without one, the save's best score carried over.
    static BestGames Read(int savedBestScore);
    // False when the write failed (logged).
    bool Write(engine::FileStore::Durability durability = engine::FileStore::Durability::Synced) const;
};

}  // namespace game
