/*
 * Holds the process-wide analytics instance in a function-local static that starts with one whose
 * reports do nothing.
 */
#include "engine/services/Analytics.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

class DroppingAnalytics final : public Analytics {
public:
    void GameStarted(std::optional<std::string>) override {}
    void GameFinished(bool, float, std::optional<std::string>, std::map<std::string, std::string>) override {}
    void Report(std::string_view, const std::vector<AnalyticsField>&) override {}
};

std::shared_ptr<Analytics>& Installed() {
    // Built on first use, so it is ready even for a static initialiser in another file.
    static std::shared_ptr<Analytics> installed = std::make_shared<DroppingAnalytics>();
    return installed;
}

}  // namespace

std::shared_ptr<Analytics> Analytics::Current() { return Installed(); }

void Analytics::SetCurrent(std::shared_ptr<Analytics> analytics) {
    // Checked before the assignment, so a refused call leaves the earlier instance in place.
    if (!analytics) throw std::invalid_argument("Analytics::SetCurrent needs an instance");
    Installed() = std::move(analytics);
}

}  // namespace engine
