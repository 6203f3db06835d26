#pragma once
// Analytics kept in the browser: each report goes to the console and is appended, as one JSON
// line of the desktop's form (AnalyticsLines.h), to local storage under kStorageKey. Nothing leaves
// the browser. The stored log never grows past kMaxStoredCharacters: the oldest lines go first.
#include <string>

#include "engine/services/Analytics.h"

namespace engine {

class WebAnalytics final : public Analytics {
public:
    static constexpr const char* kStorageKey = "chainup.analytics";
    static constexpr int kMaxStoredCharacters = 64 * 1024;

    void GameStarted(std::optional<std::string> level) override;
    void GameFinished(bool levelComplete, float score, std::optional<std::string> level,
                      std::map<std::string, std::string> extra) override;
    void Report(std::string_view event, const std::vector<AnalyticsField>& fields) override;

private:
    static void Record(const std::string& line);
};

}  // namespace engine
