#include "game/play/ScoreManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "game/core/EventBus.h"
#include "game/core/Message.h"

using namespace game;

namespace {

using Published = std::vector<std::pair<int, int>>;

// Starts every test from score 0, best 0, multiplier 1 and records each "OnScoreChanged".
class ScoreManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScoreManager::ResetBestScore();
        ScoreManager::LoadScores(0, 0);
        ScoreManager::ResetCombo();
        EventBus::Subscribe(Message::OnScoreChanged, this, &ScoreManagerTest::Heard);
    }

    void TearDown() override {
        EventBus::Unsubscribe(Message::OnScoreChanged, this, &ScoreManagerTest::Heard);
        ScoreManager::ResetCombo();
    }

    void Heard(int score, int best) { published.emplace_back(score, best); }

    Published published;
};

TEST_F(ScoreManagerTest, TheBestScoreFollowsTheScoreUpBeforeTheEventOnly) {
    ScoreManager::LoadScores(100, 500);
    published.clear();

    ScoreManager::SetScore(200);
    ScoreManager::SetScore(800);
    ScoreManager::SetScore(300);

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

TEST_F(ScoreManagerTest, AddPointsMultipliesTruncatesTowardZeroAddsAndPublishesOnce) {
    struct Case {
        float multiplier;
        int count;
        int points;
    };
    const Case cases[] = {
        {2.0f, 3, 60}, {1.0f, 3, 30}, {1.0f, 0, 0}, {1.5f, 1, 15}, {1.25f, 1, 12}, {-1.25f, 1, -12}, {1.0f, 100, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.multiplier << " x " << c.count);
        ScoreManager::LoadScores(500, 0);
        ScoreManager::SetComboMultiplier(c.multiplier);
        published.clear();

        EXPECT_EQ(ScoreManager::AddPoints(c.count), c.points);

        EXPECT_EQ(ScoreManager::Score(), 500 + c.points);
        ASSERT_EQ(published.size(), 1u);
        EXPECT_EQ(published[0].first, 500 + c.points);
    }
}

TEST_F(ScoreManagerTest, AMergeStepOfNTilesScoresWithOneComboUpPerThreeTiles) {
    const int expectedPoints[] = {10, 20, 60, 80, 100, 180, 210, 240, 360};
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        ScoreManager::LoadScores(0, 0);
        for (int i = 0; i < n; ++i)
            if (i % 3 == 2) ScoreManager::ComboUp();
        EXPECT_FLOAT_EQ(ScoreManager::ComboMultiplier(), 1.0f + static_cast<float>(n / 3));

        EXPECT_EQ(ScoreManager::AddPoints(n), expectedPoints[n - 1]);
        ScoreManager::ResetCombo();

        EXPECT_EQ(ScoreManager::ComboMultiplier(), 1.0f);
        EXPECT_EQ(ScoreManager::Score(), expectedPoints[n - 1]);
    }
}

TEST_F(ScoreManagerTest, AScoreAtTheTopOfTheRangeSaturatesInsteadOfOverflowing) {
    constexpr int kTop = std::numeric_limits<int>::max();
    ScoreManager::LoadScores(kTop - 5, 0);

    EXPECT_EQ(ScoreManager::AddPoints(1), 10);

    EXPECT_EQ(ScoreManager::Score(), kTop);
    EXPECT_EQ(ScoreManager::BestScore(), kTop);

    ScoreManager::LoadScores(0, 0);
    EXPECT_EQ(ScoreManager::AddPoints(kTop), kTop);
    EXPECT_EQ(ScoreManager::Score(), kTop);
}

}  // namespace
