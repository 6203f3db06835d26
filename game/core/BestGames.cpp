/*
 * Keeps a record of finished games and a tally of the running one, and moves both to and from a
 * JSON side file. CountTurn and ResumeGame update the tally; EndGame folds it into the totals and
 * the sorted list and clears it, which StartGame does before it notes the new board. The limits
 * the counters are clamped to are the ones FromJson checks, so the two must change together. When
 * the side file yields no record, Read builds one from the save's best score.
 */
#include "game/core/BestGames.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/core/SaveBounds.h"
#include "game/core/SideFile.h"

namespace game {

namespace {

using Json = nlohmann::json;

const SideFile kFile{"best-games.json", "best games file", "the best games start again from the save's best score",
                     std::size_t{64} * 1024};

// The sum is made before the limit is applied, so kMaxCount has to stay below the largest int.
int Increment(int count) { return std::min(count + 1, BestGames::kMaxCount); }

// The number under `name` in [0, max]; none when missing, of another type or out of bounds.
std::optional<std::int64_t> Bounded(const Json& json, const char* name, std::int64_t max) {
    const auto found = json.find(name);
    // Unsigned numbers count as integers here too, while 3.0 is a float and is refused.
    if (found == json.end() || !found->is_number_integer()) return std::nullopt;
    // A value above the int64 range reads as unsigned: out of bounds too.
    if (found->is_number_unsigned() && found->get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        return std::nullopt;
    const auto value = found->get<std::int64_t>();
    if (value < 0 || value > max) return std::nullopt;
    return value;
}

bool ReadInt(const Json& json, const char* name, int max, int& out) {
    const auto value = Bounded(json, name, max);
    // On failure out keeps its value; on success the cast loses nothing, since max is itself an
    // int.
    if (value) out = static_cast<int>(*value);
    return value.has_value();
}

std::optional<BestGame> GameFromJson(const Json& json) {
    BestGame game;
    if (!json.is_object() || !ReadInt(json, "score", kMaxSavedScore, game.score) ||
        !ReadInt(json, "highestNumber", kMaxTileNumber, game.highestNumber) ||
        !ReadInt(json, "taps", BestGames::kMaxCount, game.taps))
        return std::nullopt;
    // A missing date or one that is not text refuses the game, unlike text that is no real date.
    const auto date = json.find("date");
    if (date == json.end() || !date->is_string()) return std::nullopt;
    // A day that never was is no reason to forget the game.
    if (BestGames::IsDate(date->get<std::string>())) game.date = date->get<std::string>();
    return game;
}

std::optional<GameTally> TallyFromJson(const Json& json) {
    GameTally tally;
    if (!json.is_object() || !ReadInt(json, "taps", BestGames::kMaxCount, tally.taps) ||
        !ReadInt(json, "highestNumber", kMaxTileNumber, tally.highestNumber) ||
        !ReadInt(json, "longestChain", BestGames::kMaxCount, tally.longestChain) ||
        !ReadInt(json, "score", kMaxSavedScore, tally.score))
        return std::nullopt;
    return tally;
}

// Keeps the list in order and ten long; the new game goes after those it only equals.
void Insert(std::vector<BestGame>& games, const BestGame& game) {
    // The comparison is reversed for a descending list, so this finds the first lower score: 30
    // put into 50, 30, 10 lands before the 10.
    const auto at = std::upper_bound(games.begin(), games.end(), game,
                                     [](const BestGame& a, const BestGame& b) { return a.score > b.score; });
    games.insert(at, game);
    // A full list first grows by one, so a game no better than the last one kept is itself cut
    // off.
    if (games.size() > BestGames::kKept) games.resize(BestGames::kKept);
}

BestGames CarriedOver(int savedBestScore) {
    BestGames record;
    // The entry has a score but no number, taps or date, and gamesPlayed is left alone, so it has
    // no part in the average.
    if (savedBestScore > 0) record.games.push_back({std::min(savedBestScore, kMaxSavedScore), 0, 0, ""});
    return record;
}

}  // namespace

int BestGames::AverageScore() const {
    if (gamesPlayed == 0) return 0;
    // Adding half the divisor rounds to the nearest whole: a total of 10 over 4 games gives 12 / 4
    // = 3, and 9 gives 11 / 4 = 2.
    return static_cast<int>((totalScore + gamesPlayed / 2) / gamesPlayed);
}

int BestGames::LongestChainEver() const { return std::max(longestChain, current.longestChain); }

int BestGames::HighestNumberEver() const { return std::max(highestNumber, current.highestNumber); }

void BestGames::CountTurn(int chainMerges, int highestOnBoard, int score) {
    current.taps = Increment(current.taps);
    // With the present value as lower bound, clamp keeps the maximum and applies the cap in one
    // step: 4 stays 4 after a chain of 3 and becomes 6 after 6. It needs the present value to be
    // within the cap already.
    current.longestChain = std::clamp(chainMerges, current.longestChain, kMaxCount);
    current.highestNumber = std::clamp(highestOnBoard, current.highestNumber, kMaxTileNumber);
    // Unlike the two maxima above, the score is replaced each turn.
    current.score = std::clamp(score, 0, kMaxSavedScore);
}

void BestGames::ResumeGame(int highestOnBoard) {
    current.highestNumber = std::clamp(highestOnBoard, current.highestNumber, kMaxTileNumber);
}

bool BestGames::StartGame(int highestOnBoard, const std::string& date) {
    // The old game must end first: EndGame clears the tally, and would take the new board's number
    // with it.
    const bool ended = EndGame(date);
    current.highestNumber = std::clamp(highestOnBoard, 0, kMaxTileNumber);
    return ended;
}

bool BestGames::EndGame(const std::string& date) {
    // The tally is cleared before the test, so a game without taps is dropped and a second call in
    // a row counts nothing.
    const GameTally game = std::exchange(current, {});
    if (game.taps == 0) return false;
    gamesPlayed = Increment(gamesPlayed);
    // Uses the count just raised, because FromJson refuses a total above gamesPlayed times
    // kMaxSavedScore.
    totalScore = std::min(totalScore + game.score, std::int64_t{gamesPlayed} * kMaxSavedScore);
    longestChain = std::max(longestChain, game.longestChain);
    highestNumber = std::max(highestNumber, game.highestNumber);
    // A game that scored 0 still counts in the totals above but gets no place in the list.
    if (game.score > 0) Insert(games, {game.score, game.highestNumber, game.taps, IsDate(date) ? date : ""});
    return true;
}

std::string BestGames::DateOf(const std::tm& local) {
    std::array<char, 48> text{};  // room for any int, which the compiler checks
    // std::tm counts years from 1900 and months from 0: 124, 0 and 5 give 2024-01-05.
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text.data();
}

bool BestGames::IsDate(const std::string& date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    const auto number = [&date](std::size_t at, std::size_t length) {
        int value = -1;
        const char* end = date.data() + at + length;
        const auto [ptr, error] = std::from_chars(date.data() + at, end, value);
        // The whole field must be a number, so "1x" gives -1; from_chars does accept a minus sign,
        // and the range tests below turn such values away.
        return error == std::errc{} && ptr == end && date[at] != '+' ? value : -1;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years and 1900 is not, so 1900-02-29 is refused.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
}

// Written by hand into one buffer: every member is a number or a checked date, nothing to escape,
// and a turn's write costs one allocation rather than one per member.
std::string BestGames::Text() const {
    std::string text;
    text.reserve(kTextCapacity);
    // The literal that leads to the number (its member's name), then the number.
    const auto number = [&text](const char* lead, std::int64_t value) {
        text += lead;
        // The longest std::int64_t takes 20 characters with its sign, so to_chars cannot run out
        // of room.
        std::array<char, 24> digits{};
        text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
    };
    text += R"({"games":[)";
    for (const BestGame& game : games) {
        // The first entry is known by its address, which works because the loop takes references
        // and not copies; later ones bring their comma.
        number(&game == games.data() ? R"({"score":)" : R"(,{"score":)", game.score);
        number(R"(,"highestNumber":)", game.highestNumber);
        number(R"(,"taps":)", game.taps);
        text += R"(,"date":")";
        text += game.date;
        text += R"("})";
    }
    number(R"(],"gamesPlayed":)", gamesPlayed);
    number(R"(,"totalScore":)", totalScore);
    number(R"(,"longestChain":)", longestChain);
    number(R"(,"highestNumber":)", highestNumber);
    number(R"(,"current":{"taps":)", current.taps);
    number(R"(,"highestNumber":)", current.highestNumber);
    number(R"(,"longestChain":)", current.longestChain);
    number(R"(,"score":)", current.score);
    text += "}}";
    return text;
}

bool BestGames::FromJson(const Json& json) {
    // Filled apart from this object, so a refusal at any step leaves the present record as it was.
    BestGames record;
    if (!json.is_object() || !ReadInt(json, "gamesPlayed", kMaxCount, record.gamesPlayed) ||
        !ReadInt(json, "longestChain", kMaxCount, record.longestChain) ||
        !ReadInt(json, "highestNumber", kMaxTileNumber, record.highestNumber))
        return false;
    const auto total = Bounded(json, "totalScore", std::int64_t{record.gamesPlayed} * kMaxSavedScore);
    const auto list = json.find("games");
    const auto tally = json.find("current");
    if (!total || list == json.end() || !list->is_array() || tally == json.end()) return false;
    record.totalScore = *total;
    const auto current = TallyFromJson(*tally);
    if (!current) return false;
    record.current = *current;
    for (const Json& entry : *list) {
        const auto game = GameFromJson(entry);
        if (!game) return false;
        // Insert sorts and trims again, so the file's entries may come in any order and number.
        Insert(record.games, *game);
    }
    *this = std::move(record);
    return true;
}

std::string BestGames::FilePath() { return kFile.Path(); }

BestGames BestGames::Read(int savedBestScore) {
    BestGames record;
    // With exceptions turned off, broken JSON parses to a discarded value, which is no object, so
    // FromJson returns false.
    if (!kFile.Read([&record](const std::string& text) { return record.FromJson(Json::parse(text, nullptr, false)); }))
        return CarriedOver(savedBestScore);
    return record;
}

bool BestGames::Write(engine::FileStore::Durability durability) const { return kFile.Write(Text(), durability); }

}  // namespace game
