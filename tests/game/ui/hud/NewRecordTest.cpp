#include "game/ui/hud/NewRecord.h"

#include <gtest/gtest.h>

#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;
using game::ScoreManager;

class NewRecordTest : public UiFixture {};

TEST_F(NewRecordTest, TheHeaderShowsWhenTheFinalScoreHoldsTheBest) {
    struct Case {
        int previousBest, finalScore;
        bool shown;
    };
    const Case cases[]{
        {500, 600, true},   // beaten: the best followed the score
        {500, 500, true},   // equalled
        {500, 300, false},  // short of it
        {0, 0, false},      // nothing scored
        {0, 10, true},      // the first game ever
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finalScore << " against " << c.previousBest);
        ResetScores();
        ScoreManager::LoadScores(0, c.previousBest);
        ScoreManager::SetScore(c.finalScore);

        engine::GameObject& card = scene.CreateGameObject("Card");
        card.SetActive(false);  // awake with the header set, as a template builds it
        engine::GameObject& header = card.CreateChild("Header");
        header.SetActive(false);
        card.AddComponent<game::NewRecord>().newRecordHeader = &header;
        card.SetActive(true);
        EXPECT_EQ(header.activeSelf(), c.shown);
    }
}

}  // namespace
