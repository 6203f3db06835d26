#include "engine/services/FileAnalytics.h"

#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/Log.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

Json LevelValue(const std::optional<std::string>& level) { return level ? Json(*level) : Json(nullptr); }

void AppendLine(const std::filesystem::path& file, const Json& report) {
    std::ofstream out(file, std::ios::app);
    // Text that isn't UTF-8 is replaced rather than thrown at the game.
    out << report.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    out.close();
    if (!out) Log::Warning("Analytics report dropped: cannot write " + file.string());
}

}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path path) : file(std::move(path)) {}

void FileAnalytics::GameStarted(std::optional<std::string> level) {
    AppendLine(file, Json{{"event", "game_started"}, {"level", LevelValue(level)}});
}

void FileAnalytics::GameFinished(bool levelComplete, float score, std::optional<std::string> level,
                                 std::map<std::string, std::string> extra) {
    Json report{{"event", "game_finished"}, {"levelComplete", levelComplete}, {"score", score},
                {"level", LevelValue(level)}};
    if (!extra.empty()) report["extra"] = extra;
    AppendLine(file, report);
}

}  // namespace engine
