#pragma once
// The analytics service's reports: a game started, a game finished, and any other event the game
// names with fields of its own. The game reaches the process-wide instance through Current();
// until the platform installs one (the runner installs a FileAnalytics in the data folder),
// reports are dropped, so tests and tools leave no files behind.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A field of a named event: a number (whole numbers are written as such) or a switch.
struct AnalyticsField {
    std::string_view name;
    std::variant<double, bool> value;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void GameStarted(std::optional<std::string> level) = 0;
    virtual void GameFinished(bool levelComplete, float score, std::optional<std::string> level,
                              std::map<std::string, std::string> extra) = 0;
    virtual void Report(std::string_view event, const std::vector<AnalyticsField>& fields) = 0;

    static std::shared_ptr<Analytics> Current();
    // Throws std::invalid_argument for an empty pointer.
    static void SetCurrent(std::shared_ptr<Analytics> analytics);
};

}  // namespace engine
