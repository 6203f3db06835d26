/*
 * Sorts the lines of an analytics stream into whole games, resumed games, reports of other events
 * and bad lines. BoundedLines cuts the stream into lines through a fixed buffer, ParseLine checks
 * one line field by field, and ReadAnalyticsGames keeps or counts the outcome. A bad line only
 * adds to a count, while a stream over the size limit ends the read with an exception.
 */
#include "app/simulate/AnalyticsGames.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/simulate/SimulateOptions.h"

namespace chainup::simulate {

namespace {

using game::GameSummary;
using Json = nlohmann::json;

constexpr int kMaxScore = std::numeric_limits<int>::max();
constexpr int kMaxNumber = 1'000'000;
constexpr double kMaxSeconds = 1e9;

// The range is checked in 64 bits before the cast to int: 4294967297 would otherwise narrow to 1
// and pass. A number written as 5.0 is not an integer to the JSON library and is refused.
std::optional<int> WholeField(const Json& report, std::string_view name, int min, int max) {
    const auto field = report.find(name);
    if (field == report.end() || !field->is_number_integer()) return std::nullopt;
    const auto value = field->get<std::int64_t>();
    if (value < min || value > max) return std::nullopt;
    return static_cast<int>(value);
}

// A game summary, or none for a line that is not one (with `other` set for another event's).
std::optional<GameSummary> ParseLine(const std::string& line, bool& other) {
    other = false;
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // so fails the next test.
    const Json report = Json::parse(line, nullptr, false);
    if (!report.is_object()) return std::nullopt;
    const auto event = report.find("event");
    if (event == report.end() || !event->is_string()) return std::nullopt;
    // Tested before the fields, so another event's report is not counted as bad for lacking a
    // game's fields.
    if (event->get<std::string>() != GameSummary::kEvent) {
        other = true;
        return std::nullopt;
    }
    const auto taps = WholeField(report, GameSummary::kTaps, 0, kMaxTapsLimit);
    const auto score = WholeField(report, GameSummary::kScore, 0, kMaxScore);
    const auto best = WholeField(report, GameSummary::kBestNumber, 1, kMaxNumber);
    const auto seconds = report.find(GameSummary::kSeconds);
    const auto resumed = report.find(GameSummary::kResumed);
    if (!taps || !score || !best || seconds == report.end() || !seconds->is_number() || resumed == report.end() ||
        !resumed->is_boolean())
        return std::nullopt;
    const double length = seconds->get<double>();
    if (!(length >= 0 && length <= kMaxSeconds)) return std::nullopt;
    return GameSummary{*taps, *score, *best, length, resumed->get<bool>()};
}

// Splits the stream into lines without ever holding more than one line's worth of a long one.
class BoundedLines {
public:
    explicit BoundedLines(std::istream& in) : in_(in) {}

    // The next line (its "\r\n" or "\n" taken off), and whether it was too long to keep whole.
    bool Next(std::string& line, bool& tooLong) {
        line.clear();
        tooLong = false;
        bool any = false;
        while (true) {
            // At the end of the stream, a last line without a newline is still returned, while a
            // final newline does not add an empty line after it.
            if (at_ == filled_ && !Fill()) return any;
            any = true;
            const char c = buffer_[at_++];
            if (c == '\n') break;
            // The rest of a long line is read and dropped, so the next call starts at the
            // following line and not in the middle of this one.
            if (line.size() < kMaxAnalyticsLineBytes) line.push_back(c);
            else tooLong = true;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }

private:
    bool Fill() {
        in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        filled_ = static_cast<std::size_t>(in_.gcount());
        at_ = 0;
        // Counted a buffer at a time, before any of its bytes are handed out.
        total_ += filled_;
        if (total_ > kMaxAnalyticsBytes)
            throw AnalyticsTooLarge("holds more than " + std::to_string(kMaxAnalyticsBytes >> 20) +
                                    " MiB: give a part of it");
        return filled_ > 0;
    }

    std::istream& in_;
    std::array<char, 1 << 16> buffer_{};
    std::size_t at_ = 0, filled_ = 0, total_ = 0;
};

}  // namespace

AnalyticsGames ReadAnalyticsGames(std::istream& in) {
    AnalyticsGames read;
    BoundedLines lines(in);
    std::string line;
    bool tooLong = false;
    for (int number = 1; lines.Next(line, tooLong); ++number) {
        // A blank line is neither a game nor bad, but it still takes a number.
        if (line.empty() && !tooLong) continue;
        bool other = false;
        const std::optional<GameSummary> game = tooLong ? std::nullopt : ParseLine(line, other);
        // Resumed games are taken out first, so the next branch stores whole ones only. The last
        // condition does the counting itself: it is true just when the count reaches 1, which
        // keeps the first bad line's number.
        if (game && game->resumed) ++read.resumed;
        else if (game) read.games.push_back(*game);
        else if (other) ++read.otherReports;
        else if (++read.badLines == 1) read.firstBadLine = number;
    }
    return read;
}

}  // namespace chainup::simulate
