/*
 * Installs a recording Analytics as the current instance and checks that reports made through
 * Current reach it. The current instance is shared by the whole process, so the test keeps the
 * previous one and puts it back at the end.
 */
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Analytics;

namespace {

class RecordingAnalytics final : public Analytics {
public:
    void GameStarted(std::optional<std::string> level) override { reports.push_back("started " + level.value_or("-")); }
    void GameFinished(bool levelComplete, float score, std::optional<std::string> level,
                      std::map<std::string, std::string>) override {
        // The bool prints as 0 or 1 and the score loses its fraction, so 120.0f reads "120".
        reports.push_back("finished " + std::to_string(levelComplete) + " " + std::to_string(static_cast<int>(score)) +
                          " " + level.value_or("-"));
    }
    void Report(std::string_view event, const std::vector<engine::AnalyticsField>& fields) override {
        reports.push_back(std::string(event) + " " + std::to_string(fields.size()));
    }
    std::vector<std::string> reports;
};

TEST(AnalyticsTest, SetCurrentInstallsTheInstanceThatReportsReachAndRefusesNone) {
    const std::shared_ptr<Analytics> previous = Analytics::Current();
    ASSERT_NE(previous, nullptr);
    auto recording = std::make_shared<RecordingAnalytics>();

    Analytics::SetCurrent(recording);
    Analytics::Current()->GameStarted(std::nullopt);
    // The refusal must leave the recorder installed: the two reports that follow still have to
    // reach it.
    EXPECT_THROW(Analytics::SetCurrent(nullptr), std::invalid_argument);
    Analytics::Current()->GameFinished(false, 120.0f, "0", {});
    Analytics::Current()->Report("game_summary", {{"taps", 3.0}, {"resumed", false}});

    EXPECT_EQ(recording->reports, (std::vector<std::string>{"started -", "finished 0 120 0", "game_summary 2"}));
    Analytics::SetCurrent(previous);
}

}  // namespace
