// What the analytics hear of a game played in the real scene, headless.
#include "game/hooks/AnalyticsReporter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"

using namespace testing_support;

namespace {

class RecordingAnalytics final : public engine::Analytics {
public:
    void GameStarted(std::optional<std::string>) override { events.emplace_back("started"); }
    void GameFinished(bool, float, std::optional<std::string>, std::map<std::string, std::string>) override {
        events.emplace_back("finished");
    }
    void Report(std::string_view event, const std::vector<engine::AnalyticsField>& fields) override {
        events.emplace_back(event);
        summary = {};
        for (const engine::AnalyticsField& field : fields) {
            if (field.name == game::GameSummary::kResumed) summary.resumed = std::get<bool>(field.value);
            const double* number = std::get_if<double>(&field.value);
            if (field.name == game::GameSummary::kTaps) summary.taps = static_cast<int>(*number);
            if (field.name == game::GameSummary::kScore) summary.score = static_cast<int>(*number);
            if (field.name == game::GameSummary::kBestNumber) summary.bestNumber = static_cast<int>(*number);
            if (field.name == game::GameSummary::kSeconds) summary.seconds = *number;
        }
    }
    std::vector<std::string> events;
    game::GameSummary summary;
};

class AnalyticsReporterTest : public ::testing::Test {
protected:
    AnalyticsReporterTest() { engine::Analytics::SetCurrent(analytics); }
    ~AnalyticsReporterTest() override { engine::Analytics::SetCurrent(previous); }

    std::shared_ptr<engine::Analytics> previous = engine::Analytics::Current();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

// A refused tap is no tap of the game; a game resumed from the save says so, for its earlier taps
// are not among those counted.
TEST_F(AnalyticsReporterTest, AFinishedGameIsSummedUpAfterItsEndWithTheTapsTaken) {
    GameFixture game({.saved = SavedLevel{Staircase(), 1, 50, 400}});
    game.Tap(1, 1);  // a 4, the highest number: refused
    game.Settle();
    game.Tap(0, 0);  // a 1 that rises beside a single 2: no merge, and the last tap is gone
    game.Settle();
    ASSERT_EQ(game::GameManager::instance()->GameState(), game::GameState::GameOverLose);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"started", "finished", "game_summary"}));
    EXPECT_EQ(analytics->summary.taps, 1);
    EXPECT_EQ(analytics->summary.score, 50);
    EXPECT_EQ(analytics->summary.bestNumber, 4);
    EXPECT_TRUE(analytics->summary.resumed);
    EXPECT_GT(analytics->summary.seconds, 0);

    // Try again: a new board, not resumed, and nothing reported until it ends.
    game::GameManager::instance()->StartLevel();
    game.Settle();
    EXPECT_EQ(analytics->events.size(), 4u);
    EXPECT_EQ(analytics->events.back(), "started");
    EXPECT_FALSE(game::GameManager::instance()->LevelRestored());
}

// A saved budget of 0 loses while the level loads: the game it ended was summed up before the restart.
TEST_F(AnalyticsReporterTest, ALevelThatLosesAsItLoadsIsNoGame) {
    GameFixture game({.saved = SavedLevel{Staircase(), 0, 50, 400}});
    ASSERT_EQ(game::GameManager::instance()->GameState(), game::GameState::GameOverLose);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"finished"}));
}

}  // namespace
