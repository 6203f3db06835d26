#pragma once
// The analytics service's two reports. The game reaches the process-wide instance through
// Current(); until the platform installs one (the runner installs a FileAnalytics in the data
// folder), reports are dropped, so tests and tools leave no files behind.
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void GameStarted(std::optional<std::string> level) = 0;
    virtual void GameFinished(bool levelComplete, float score, std::optional<std::string> level,
                              std::map<std::string, std::string> extra) = 0;

    static std::shared_ptr<Analytics> Current();
    // Throws std::invalid_argument for an empty pointer.
    static void SetCurrent(std::shared_ptr<Analytics> analytics);
};

}  // namespace engine
