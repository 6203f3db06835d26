/*
 * Checks when the score keeper publishes ScoreChanged and which score and best it carries. The
 * scores are static and outlive a test, so the fixture puts them back to zero, then subscribes
 * itself to the event bus and records the pairs it hears.
 */
#include "game/play/ScoreManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "game/core/EventBus.h"
#include "game/core/Events.h"

using namespace game;

namespace {

using Published = std::vector<std::pair<int, int>>;

// Starts every test from score 0, best 0 and records each ScoreChanged.
class ScoreManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScoreManager::ResetBestScore();
        ScoreManager::LoadScores(0, 0);
        // Subscribing comes last so that the event LoadScores publishes is not recorded as the
        // test's own.
        EventBus::Subscribe<&ScoreManagerTest::Heard>(this);
    }

    // The bus is given this fixture's address, and gtest destroys the fixture after each test. A
    // subscription left behind would call into a dead object.
    void TearDown() override { EventBus::Unsubscribe<&ScoreManagerTest::Heard>(this); }

    void Heard(const event::ScoreChanged& changed) { published.emplace_back(changed.score, changed.bestScore); }

    Published published;
};

TEST_F(ScoreManagerTest, TheBestScoreFollowsTheScoreUpBeforeTheEventOnly) {
    ScoreManager::LoadScores(100, 500);
    published.clear();

    ScoreManager::SetScore(200);
    ScoreManager::SetScore(800);
    ScoreManager::SetScore(300);

    // 200 stays under the best of 500. 800 passes it, and its event already carries 800 as the
    // best; 300 then leaves the best alone.
    EXPECT_EQ(published, (Published{{200, 500}, {800, 800}, {300, 800}}));
    EXPECT_EQ(ScoreManager::Score(), 300);
    EXPECT_EQ(ScoreManager::BestScore(), 800);
}

TEST_F(ScoreManagerTest, SettingTheSameValueOrSendingAnUpdatePublishesAgain) {
    ScoreManager::SetScore(40);
    ScoreManager::SetScore(40);
    ScoreManager::SendUpdate();

    EXPECT_EQ(published, (Published{{40, 40}, {40, 40}, {40, 40}}));
}

TEST_F(ScoreManagerTest, ResetScorePublishesZeroAndKeepsTheBest) {
    ScoreManager::SetScore(250);

    ScoreManager::ResetScore();

    EXPECT_EQ(published.back(), std::make_pair(0, 250));
    EXPECT_EQ(ScoreManager::Score(), 0);
    EXPECT_EQ(ScoreManager::BestScore(), 250);
}

TEST_F(ScoreManagerTest, LoadScoresPublishesTheScoreThenSetsTheBestSilently) {
    ScoreManager::LoadScores(120, 500);

    // The event says 120 for the best, as the stored 500 is set only after it.
    EXPECT_EQ(published, (Published{{120, 120}}));
    EXPECT_EQ(ScoreManager::Score(), 120);
    EXPECT_EQ(ScoreManager::BestScore(), 500);
}

TEST_F(ScoreManagerTest, ResetBestScoreIsSilentAndTheNextChangeCarriesTheNewBest) {
    ScoreManager::SetScore(900);
    published.clear();

    ScoreManager::ResetBestScore();
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(ScoreManager::BestScore(), 0);

    ScoreManager::ResetScore();
    ScoreManager::SetScore(30);
    EXPECT_EQ(published, (Published{{0, 0}, {30, 30}}));
}

TEST_F(ScoreManagerTest, AddPointsAddsAndPublishesOnce) {
    ScoreManager::LoadScores(500, 0);
    published.clear();

    ScoreManager::AddPoints(60);

    EXPECT_EQ(published, (Published{{560, 560}}));
}

TEST_F(ScoreManagerTest, AScoreAtTheTopOfTheRangeSaturatesInsteadOfOverflowing) {
    constexpr int kTop = std::numeric_limits<int>::max();
    ScoreManager::LoadScores(kTop - 5, 0);

    // The sum would pass the top by 5, and signed overflow is undefined in C++, so it has to be
    // caught before the addition.
    ScoreManager::AddPoints(10);

    EXPECT_EQ(ScoreManager::Score(), kTop);
    EXPECT_EQ(ScoreManager::BestScore(), kTop);
}

}  // namespace
