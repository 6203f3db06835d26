/*
 * Makes each report a line with the shared line builders and passes it to AppendLine, which checks
 * that saves are working, moves a full file aside and appends. A filesystem error there ends as a
 * logged warning.
 */
#include "engine/services/FileAnalytics.h"

#include <utility>

#include "engine/services/AnalyticsLines.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Log.h"
#include "engine/storage/PersistentData.h"

namespace engine {

namespace {

void RotateIfItWouldPassTheLimit(const std::string& file, std::size_t bytesToAdd) {
    const std::uintmax_t size = FileStore::SizeOf(file);
    // A file of 1048000 bytes plus a line of 600 would pass 1048576, so it is renamed first;
    // reaching the limit exactly is allowed. At size 0 there is nothing to move aside.
    if (size > 0 && size + bytesToAdd > FileAnalytics::kMaxFileBytes) FileStore::Rename(file, file + ".1");
}

void AppendLine(const std::filesystem::path& file, const std::string& report) {
    if (PersistentData::WritesFailing()) {
        Log::Warning("Analytics report dropped: the save cannot be written, and its space comes first");
        return;
    }
    // The newline joins the line before its size is taken, so it counts towards the limit.
    const std::string line = report + '\n';
    try {
        RotateIfItWouldPassTheLimit(file.string(), line.size());
        FileStore::Append(file.string(), line);
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning("Analytics report dropped: cannot write " + file.string() + ": " + error.code().message());
    }
}

}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path path) : file_(std::move(path)) {}

void FileAnalytics::GameStarted(std::optional<std::string> level) { AppendLine(file_, GameStartedLine(level)); }

void FileAnalytics::GameFinished(bool levelComplete, float score, std::optional<std::string> level,
                                 std::map<std::string, std::string> extra) {
    AppendLine(file_, GameFinishedLine(levelComplete, score, level, extra));
}

void FileAnalytics::Report(std::string_view event, const std::vector<AnalyticsField>& fields) {
    AppendLine(file_, EventLine(event, fields));
}

}  // namespace engine
