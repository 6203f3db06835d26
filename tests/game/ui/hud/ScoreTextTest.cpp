/*
 * Checks the gameplay score labels: their wording, the events that refresh them and the end of
 * their subscription. A label starts with template text, is filled when Gameplay is entered and
 * then follows score changes. Some tests call the component directly, while others go through the
 * event bus and ScoreManager.
 */
#include "game/ui/hud/ScoreText.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextLabel.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;
using game::EventBus;
namespace event = game::event;
using game::GameState;
using game::ScoreManager;

class ScoreTextTest : public UiFixture {
protected:
    engine::TextLabel& MakeLabel(bool isBest) {
        engine::GameObject& object = scene.CreateGameObject(isBest ? "Best" : "Score");
        auto& label = object.AddComponent<engine::TextLabel>();
        label.text = "template";
        object.AddComponent<game::ScoreText>().isBest = isBest;
        return label;
    }
};

TEST_F(ScoreTextTest, TheLabelsShowTheScoreOrTheBestScore) {
    struct Case {
        bool isBest;
        int score, best;
        std::string text;
    };
    const Case cases[]{
        {false, 0, 0, "0"},
        {false, 1230, 5000, "1230"},
        {true, 1230, 5000, "Best: 5000"},
        {true, 0, 0, "Best: 0"},
    };
    for (const Case& c : cases) {
        // Each row gets its own label and calls UpdateScore directly, so the row's text depends on
        // its flag and its two numbers, not on ScoreManager.
        engine::TextLabel& label = MakeLabel(c.isBest);
        label.GetComponent<game::ScoreText>()->UpdateScore({c.score, c.best});
        EXPECT_EQ(label.text, c.text);
    }
}

TEST_F(ScoreTextTest, EnteringGameplayFillsInTheScoresAndLaterChangesFollow) {
    ScoreManager::LoadScores(0, 800);
    ScoreManager::SetScore(120);
    engine::TextLabel& score = MakeLabel(false);
    engine::TextLabel& best = MakeLabel(true);

    // The first field is the state being entered and the second the one being left. Entering
    // PreGameplay does not fill the labels yet.
    EventBus::Publish(event::GameStateChanged{GameState::PreGameplay, GameState::Tutorial});
    EXPECT_EQ(score.text, "template");
    EventBus::Publish(event::GameStateChanged{GameState::Gameplay, GameState::PreGameplay});
    EXPECT_EQ(score.text, "120");
    EXPECT_EQ(best.text, "Best: 800");

    // 900 passes the loaded best of 800, so this one call must change both labels.
    ScoreManager::SetScore(900);
    EXPECT_EQ(score.text, "900");
    EXPECT_EQ(best.text, "Best: 900");

    EventBus::Publish(event::GameStateChanged{GameState::GameOverLose, GameState::Gameplay});
    EXPECT_EQ(score.text, "900") << "other states leave the text";
}

TEST_F(ScoreTextTest, ADestroyedLabelStopsListening) {
    // Compared with a count taken beforehand, so listeners that already exist do not affect the
    // result.
    const std::size_t before = EventBus::ListenerCount<event::ScoreChanged>();
    engine::TextLabel& label = MakeLabel(false);
    EXPECT_EQ(EventBus::ListenerCount<event::ScoreChanged>(), before + 1);
    scene.Destroy(label.gameObject());
    EXPECT_EQ(EventBus::ListenerCount<event::ScoreChanged>(), before);
    // A subscription left behind would make this call run a handler on a destroyed component.
    ScoreManager::SetScore(10);  // reaches nothing destroyed
}

TEST_F(ScoreTextTest, ALabelObjectWithoutTextIsALayoutMistake) {
    engine::GameObject& object = scene.CreateGameObject("Bare");
    // The missing TextLabel is reported by AddComponent itself, so a bad layout fails when it is
    // built and not at the first score change.
    EXPECT_THROW(object.AddComponent<game::ScoreText>(), std::logic_error);
}

}  // namespace
