/*
 * Keeps the daily game's results in memory and in a small JSON file. Read hands the file's text to
 * Parse, which checks each known member against its bounds and gives either a whole DailyResults
 * or nothing. Record raises the results in memory only, so its true return is the caller's cue to
 * call Write, and Note words them for display.
 */
#include "game/core/DailyResults.h"

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/core/SaveBounds.h"
#include "game/core/SideFile.h"

namespace game {

namespace {

using Json = nlohmann::json;

const SideFile kFile{"daily.json", "daily results file", "no daily result stands", 4096};

// The member `name` as an integer in [low, high] into `field`; false when it is there but is not one.
template <class Number>
bool ReadBounded(const Json& json, const char* name, long long low, long long high, Number& field) {
    // A missing member passes and leaves the field at its default, so a file with fewer members
    // still reads.
    const auto found = json.find(name);
    if (found == json.end()) return true;
    if (!found->is_number_integer()) return false;
    // Read unsigned first: a huge one would wrap into range as a signed number.
    if (found->is_number_unsigned() && found->get<std::uint64_t>() > static_cast<std::uint64_t>(high)) return false;
    // Without the unsigned check, 18446744073709551615 would turn into -1 here, which equals
    // kNoDay and would pass as a day.
    const auto value = found->get<long long>();
    if (value < low || value > high) return false;
    field = static_cast<Number>(value);
    return true;
}

std::optional<DailyResults> Parse(const std::string& text) {
    // With exceptions off, malformed text comes back as a discarded value instead of throwing.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    DailyResults results;
    if (!ReadBounded(json, "day", DailyResults::kNoDay, DailyResults::kLastDay, results.day) ||
        !ReadBounded(json, "todayScore", 0, kMaxSavedScore, results.todayScore) ||
        !ReadBounded(json, "bestScore", 0, kMaxSavedScore, results.bestScore))
        return std::nullopt;
    return results;
}

// 1240 as "1,240".
std::string Grouped(int number) {
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: in 1240 that is at i = 1, with
        // three left.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

// A later day replaces todayScore even with a lower score: after 500 on day 10, Record(11, 300)
// leaves 300 for today and 500 as best. An earlier day can raise only bestScore.
bool DailyResults::Record(long long gameDay, int score) {
    bool raised = false;
    if (gameDay > day) {
        day = gameDay;
        todayScore = score;
        raised = true;
    } else if (gameDay == day && score > todayScore) {
        todayScore = score;
        raised = true;
    }
    if (score > bestScore) {
        bestScore = score;
        raised = true;
    }
    return raised;
}

std::string DailyResults::Note(long long today) const {
    const bool playedToday = day == today;
    if (!playedToday && bestScore == 0) return "Today: not played yet";
    return "Today: " + (playedToday ? Grouped(todayScore) : std::string("not played yet")) + " \u2014 best daily " +
           Grouped(bestScore);
}

std::string DailyResults::FilePath() { return kFile.Path(); }

DailyResults DailyResults::Read() {
    DailyResults read;
    // Returning false reports that the text holds no results; `read` then keeps its defaults.
    kFile.Read([&read](const std::string& text) {
        const auto results = Parse(text);
        if (results) read = *results;
        return results.has_value();
    });
    return read;
}

bool DailyResults::Write() const {
    return kFile.Write(Json{{"day", day}, {"todayScore", todayScore}, {"bestScore", bestScore}}.dump(),
                       engine::FileStore::Durability::Synced);
}

}  // namespace game
