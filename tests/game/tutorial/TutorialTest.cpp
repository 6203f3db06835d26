/*
 * Tests when the tutorial's hand and dimming background appear and go away. Creation shows them if
 * the saved progress says the tutorial is not done, FirstTutorialDone shows them again, and
 * entering Gameplay hides them and disables the component. The tests drive this through direct
 * calls and through events on the global bus, then look both at the tutorial's own pointers and at
 * the objects left in the scene. The two can differ, because the background outlives its pointer
 * while it fades.
 */
#include "game/tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "tests/game/tiles/TilesFixture.h"

namespace {

using namespace testing_support;
using game::EventBus;
namespace event = game::event;
using game::GameState;
using game::Tutorial;

class TutorialTest : public TilesFixture {
protected:
    // The progress flag must be set before the component is added, because the tutorial decides at
    // creation whether to show the hand.
    Tutorial& MakeTutorial(bool tutorialDone) {
        game->Progress.tutorialDone = tutorialDone;
        return scene.CreateGameObject("Tutorial").AddComponent<Tutorial>();
    }

    // Counts root objects only, skipping those already destroyed but still listed; a hand parented
    // to another object would not be found.
    int Alive(const std::string& name) const {
        int count = 0;
        for (const auto& root : scene.roots()) count += root->IsAlive() && root->name() == name;
        return count;
    }
};

TEST_F(TutorialTest, TheHandAndBackgroundShowAtCreationOnlyWhileTheTutorialIsNotDone) {
    // The finished tutorial comes first, so that the count of zero hands is taken before the
    // second one creates its own.
    Tutorial& returning = MakeTutorial(true);
    EXPECT_EQ(returning.hand(), nullptr);
    EXPECT_EQ(returning.background(), nullptr);
    EXPECT_EQ(Alive("Hand"), 0);

    Tutorial& first = MakeTutorial(false);
    ASSERT_NE(first.hand(), nullptr);
    ASSERT_NE(first.background(), nullptr);
    EXPECT_EQ(first.hand()->transform().position(), (engine::Vector3{0.8f, -1.6f, -1}));
    EXPECT_EQ(first.background()->transform().position(), (engine::Vector3{0, 0, -1.5f}));
    EXPECT_EQ(first.hand()->name(), "Hand");
    EXPECT_EQ(first.background()->name(), "TutorialBackground");
}

TEST_F(TutorialTest, ShowingTheHandAgainRemovesTheEarlierHandAndBackground) {
    Tutorial& tutorial = MakeTutorial(false);
    // A Ref turns false once its object is destroyed, so it can still be asked about the first
    // hand after tutorial.hand() has moved on to the new one.
    const engine::Ref<engine::GameObject> firstHand = tutorial.hand();
    const engine::Ref<engine::GameObject> firstBackground = tutorial.background();

    tutorial.ShowHand();

    EXPECT_FALSE(firstHand);
    EXPECT_FALSE(firstBackground);
    EXPECT_NE(tutorial.hand(), nullptr);
    EXPECT_EQ(Alive("Hand"), 1);
    EXPECT_EQ(Alive("TutorialBackground"), 1);
}

TEST_F(TutorialTest, HidingRemovesTheHandAtOnceAndFadesTheBackgroundOutEvenWhenCalledTwice) {
    Tutorial& tutorial = MakeTutorial(false);
    const engine::Ref<engine::GameObject> hand = tutorial.hand();
    const engine::Ref<engine::GameObject> background = tutorial.background();
    const float dimmed = background->GetComponent<engine::SpriteRenderer>()->color.a;

    // The second call finds the pointers already cleared and must neither fail nor disturb the
    // fade that the first one began.
    tutorial.HideHand();
    tutorial.HideHand();

    EXPECT_FALSE(hand);
    EXPECT_EQ(tutorial.hand(), nullptr);
    EXPECT_EQ(tutorial.background(), nullptr);
    RunFor(0.1);
    ASSERT_TRUE(background);
    const float halfway = background->GetComponent<engine::SpriteRenderer>()->color.a;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, dimmed);
    // Together with the 0.1 s above this makes 0.2 s of fading, plus two spare frames for rounding
    // and for the removal of the object.
    RunFor(0.1 + 2 * kFrame);
    EXPECT_FALSE(background);
    EXPECT_EQ(Alive("TutorialBackground"), 0);
}

TEST_F(TutorialTest, HidingWithNothingShownDoesNothing) {
    Tutorial& tutorial = MakeTutorial(true);
    tutorial.HideHand();
    RunFor(0.3);
    EXPECT_EQ(tutorial.hand(), nullptr);
    EXPECT_EQ(tutorial.background(), nullptr);
    // Hiding alone leaves the component enabled, so it can still react to later events.
    EXPECT_TRUE(tutorial.enabled());
}

TEST_F(TutorialTest, TheSecondStageShowsTheHandAgain) {
    Tutorial& tutorial = MakeTutorial(false);
    tutorial.HideHand();  // the first stage's merge
    EventBus::Publish(event::FirstTutorialDone{});
    ASSERT_NE(tutorial.hand(), nullptr);
    EXPECT_EQ(tutorial.hand()->transform().position(), (engine::Vector3{0.8f, -1.6f, -1}));
    EXPECT_NE(tutorial.background(), nullptr);
}

TEST_F(TutorialTest, EnteringGameplayHidesEverythingAndStopsListeningForGood) {
    // The disabled tutorial of the first pass stays in the scene during the second. If it still
    // listened, its hand would return on FirstTutorialDone and the final count would not be 0.
    for (const bool tutorialDone : {false, true}) {
        SCOPED_TRACE(tutorialDone ? "returning player" : "end of the tutorial");
        Tutorial& tutorial = MakeTutorial(tutorialDone);
        EventBus::Publish(event::GameStateChanged{GameState::PreGameplay, GameState::Tutorial});
        EXPECT_TRUE(tutorial.enabled());
        EXPECT_EQ(tutorial.hand() != nullptr, !tutorialDone);

        // The first field is the state being entered, the second the one being left; only Gameplay
        // in the first place ends the tutorial.
        EventBus::Publish(event::GameStateChanged{GameState::Gameplay, GameState::PreGameplay});
        EXPECT_FALSE(tutorial.enabled());
        EXPECT_EQ(tutorial.hand(), nullptr);
        EXPECT_EQ(tutorial.background(), nullptr);

        EventBus::Publish(event::FirstTutorialDone{});
        EXPECT_EQ(tutorial.hand(), nullptr);
        // Longer than the background's fade, so that a background still fading is not counted as
        // left over.
        RunFor(0.3);
        EXPECT_EQ(Alive("Hand") + Alive("TutorialBackground"), 0);
    }
}

}  // namespace
