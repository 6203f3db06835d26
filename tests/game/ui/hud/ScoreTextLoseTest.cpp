/*
 * Checks that the game-over score labels are filled on entry to a game-over state and then hold
 * their text while the live score moves on. The fixture tests build labels by hand and publish
 * state changes on the event bus. The scene test plays a whole restored level, so the order of the
 * loss and the score reset comes from the game itself.
 */
#include "game/ui/hud/ScoreTextLose.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextLabel.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/flow/GameManager.h"
#include "game/ui/hud/ScoreText.h"
#include "tests/game/ui/UiFixture.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"

namespace {

using namespace testing_support;
using game::EventBus;
namespace event = game::event;
using game::GameState;
using game::ScoreManager;

class ScoreTextLoseTest : public UiFixture {
protected:
    engine::TextLabel& MakeLabel(bool isBest) {
        engine::GameObject& object = scene.CreateGameObject("Final");
        auto& label = object.AddComponent<engine::TextLabel>();
        label.text = "template";
        object.AddComponent<game::ScoreTextLose>().isBest = isBest;
        return label;
    }
};

TEST_F(ScoreTextLoseTest, TheGameOverStatesFillTheLabelsOnceAndScoreChangesDoNot) {
    // The best score is loaded as 500 and then 340 is set, which is below it, so the two labels
    // must show different numbers.
    ScoreManager::LoadScores(0, 500);
    ScoreManager::SetScore(340);
    for (const GameState state : {GameState::GameOverLose, GameState::GameOverWin}) {
        SCOPED_TRACE(game::ToString(state));
        engine::TextLabel& score = MakeLabel(false);
        engine::TextLabel& best = MakeLabel(true);
        // Entering Gameplay must leave the template text, which proves that the game-over event
        // below is what fills the labels.
        EventBus::Publish(event::GameStateChanged{GameState::Gameplay, GameState::PreGameplay});
        EXPECT_EQ(score.text, "template");
        EventBus::Publish(event::GameStateChanged{state, GameState::Gameplay});
        EXPECT_EQ(score.text, "Your score: 340");
        EXPECT_EQ(best.text, "Best score: 500");
        ScoreManager::SetScore(0);
        EXPECT_EQ(score.text, "Your score: 340");
        // Puts 340 back for the second pass, whose new labels expect the same texts.
        ScoreManager::SetScore(340);
    }
}

template <class Label>
std::string TextOf(engine::Scene& scene, bool isBest) {
    for (Label* label : scene.FindObjectsOfType<Label>())
        if (label->isBest == isBest) return label->template GetComponent<engine::TextLabel>()->text;
    // A missing label gives a readable mismatch in the test output instead of a null dereference.
    return "(none)";
}

TEST(ScoreTextLoseSceneTest, TheLoseScreenKeepsTheFinalScoreWhileTheGameplayScreenShowsTheReset) {
    GameFixture game({.saved = SavedLevel{Staircase(), 1, 300, 500}});
    game.Tap(0, 0);  // the last tap, merging nothing
    ASSERT_EQ(game::GameManager::instance()->GameState(), GameState::GameOverLose);
    // The score is already 0 by now, so the 300 on the lose screen must have been taken before the
    // reset.
    ASSERT_EQ(ScoreManager::Score(), 0);

    engine::Scene& scene = game.Session().scene();
    EXPECT_EQ(TextOf<game::ScoreTextLose>(scene, false), "Your score: 300");
    EXPECT_EQ(TextOf<game::ScoreTextLose>(scene, true), "Best score: 500");
    EXPECT_EQ(TextOf<game::ScoreText>(scene, false), "0") << "the gameplay screen, fading out, hears the reset";
}

}  // namespace
