/*
 * Builds each report as a JSON object and hands it to Line, which dumps it as text. The ordered
 * JSON type keeps keys in the order they were inserted, and that order is the layout of the lines.
 */
#include "engine/services/AnalyticsLines.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

Json LevelValue(const std::optional<std::string>& level) { return level ? Json(*level) : Json(nullptr); }

// Indent -1 keeps the dump on one line; the replace handler is needed because the default one
// throws on invalid UTF-8.
std::string Line(const Json& report) { return report.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A count reads back as a whole number; JSON has no infinity or NaN, so those are written as null.
Json FieldValue(const std::variant<double, bool>& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag;
    const double number = std::get<double>(value);
    if (!std::isfinite(number)) return nullptr;
    constexpr double kWholeLimit = 9.0e15;  // below 2^53: every whole double there is exact
    // The limit is tested before the cast, which is undefined for a double outside int64's range.
    // 31.0 is written as 31, while 48.5 stays a double.
    if (std::trunc(number) == number && std::fabs(number) < kWholeLimit) return static_cast<std::int64_t>(number);
    return number;
}

}  // namespace

std::string GameStartedLine(const std::optional<std::string>& level) {
    return Line(Json{{"event", "game_started"}, {"level", LevelValue(level)}});
}

std::string GameFinishedLine(bool levelComplete, float score, const std::optional<std::string>& level,
                             const std::map<std::string, std::string>& extra) {
    Json report{
        {"event", "game_finished"}, {"levelComplete", levelComplete}, {"score", score}, {"level", LevelValue(level)}};
    if (!extra.empty()) report["extra"] = extra;
    return Line(report);
}

std::string EventLine(std::string_view event, const std::vector<AnalyticsField>& fields) {
    Json report{{"event", event}};
    // A name given twice keeps its first place and takes the last value.
    for (const AnalyticsField& field : fields) report[std::string(field.name)] = FieldValue(field.value);
    return Line(report);
}

}  // namespace engine
