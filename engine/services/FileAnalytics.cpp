#include "engine/services/FileAnalytics.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/FileStore.h"
#include "engine/storage/Log.h"
#include "engine/storage/PersistentData.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

Json LevelValue(const std::optional<std::string>& level) { return level ? Json(*level) : Json(nullptr); }

void RotateIfItWouldPassTheLimit(const std::string& file, std::size_t bytesToAdd) {
    const std::uintmax_t size = FileStore::SizeOf(file);
    if (size > 0 && size + bytesToAdd > FileAnalytics::kMaxFileBytes) FileStore::Rename(file, file + ".1");
}

void AppendLine(const std::filesystem::path& file, const Json& report) {
    if (PersistentData::WritesFailing()) {
        Log::Warning("Analytics report dropped: the save cannot be written, and its space comes first");
        return;
    }
    // Text that isn't UTF-8 is replaced rather than thrown at the game.
    const std::string line = report.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    try {
        RotateIfItWouldPassTheLimit(file.string(), line.size());
        FileStore::Append(file.string(), line);
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning("Analytics report dropped: cannot write " + file.string() + ": " + error.code().message());
    }
}

}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path path) : file_(std::move(path)) {}

void FileAnalytics::GameStarted(std::optional<std::string> level) {
    AppendLine(file_, Json{{"event", "game_started"}, {"level", LevelValue(level)}});
}

void FileAnalytics::GameFinished(bool levelComplete, float score, std::optional<std::string> level,
                                 std::map<std::string, std::string> extra) {
    Json report{
        {"event", "game_finished"}, {"levelComplete", levelComplete}, {"score", score}, {"level", LevelValue(level)}};
    if (!extra.empty()) report["extra"] = extra;
    AppendLine(file_, report);
}

}  // namespace engine
