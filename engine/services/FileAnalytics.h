#pragma once
// Analytics kept on this machine: each report is appended to a file as one JSON line
// (AnalyticsLines.h). Nothing leaves the machine. A report that cannot be written (or a path that holds no regular
// file) is dropped with a warning: the game expects nothing back. A line goes on whole or not at all (a disk filling up
// leaves no half line for the next to run on from), and while the saves fail to be written
// (PersistentData::WritesFailing) no report is written at all: the save needs the space more.
//
// The file never grows past kMaxFileBytes (but for one report larger than that alone), so that
// analytics never takes the space the save needs: a report that would take it past is written to
// a new file, after the old one is renamed to "<file>.1", replacing the one kept before.
#include <cstdint>
#include <filesystem>

#include "engine/services/Analytics.h"

namespace engine {

class FileAnalytics final : public Analytics {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    explicit FileAnalytics(std::filesystem::path path);

    void GameStarted(std::optional<std::string> level) override;
    void GameFinished(bool levelComplete, float score, std::optional<std::string> level,
                      std::map<std::string, std::string> extra) override;
    void Report(std::string_view event, const std::vector<AnalyticsField>& fields) override;

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace engine
