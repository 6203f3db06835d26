/*
 * Tests how the tutorial's two captions take turns. FirstTutorialDone hides the first caption and
 * plays the group's clip, the second caption appears after a delay, and SecondTutorialDone hides
 * it and plays the clip again. TapsChanged rewrites the second caption only while it is visible.
 */
#include "game/tutorial/TutorialText.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextLabel.h"
#include "engine/ui/ClipPlayer.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;
using game::EventBus;
namespace event = game::event;

// Differs from the tap-count text, so the tests can tell an untouched caption from a rewritten
// one.
constexpr const char* kSecondTemplateText = "Keep tapping";

// The caption group as the tutorial screen lays it out: two captions, the second hidden.
class TutorialTextTest : public UiFixture {
protected:
    TutorialTextTest() {
        engine::GameObject& group = scene.CreateGameObject("Captions");
        // The group stays inactive until both captions and the clip player exist, so that
        // TutorialText becomes active with everything it works on in place.
        group.SetActive(false);
        clip = &group.AddComponent<engine::ClipPlayer>();
        // The callback changes nothing, since the tests read only whether the clip plays and at
        // what time.
        clip->clip = {0.5f, false, [](engine::GameObject&, float) {}};
        first = &group.CreateChild("First");
        first->AddComponent<engine::TextLabel>().text = "Tap the 1";
        second = &group.CreateChild("Second");
        second->AddComponent<engine::TextLabel>().text = kSecondTemplateText;
        second->SetActive(false);
        group.AddComponent<game::TutorialText>();
        group.SetActive(true);
    }

    std::string SecondText() const { return second->GetComponent<engine::TextLabel>()->text; }

    engine::ClipPlayer* clip = nullptr;
    engine::GameObject* first = nullptr;
    engine::GameObject* second = nullptr;
};

TEST_F(TutorialTextTest, TheSecondCaptionComesAfterTheFirstStageAndThenCountsTheTaps) {
    EventBus::Publish(event::TapsChanged{4});
    EXPECT_EQ(SecondText(), kSecondTemplateText);

    EventBus::Publish(event::FirstTutorialDone{});
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(clip->isPlaying());
    // Brackets the delay: still hidden after 1.2 s, shown after about 1.35 s.
    RunFor(1.2);
    EXPECT_FALSE(second->activeSelf());
    EventBus::Publish(event::TapsChanged{3});
    EXPECT_EQ(SecondText(), kSecondTemplateText) << "a change while it is hidden leaves the text";

    RunFor(0.15);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(SecondText(), kSecondTemplateText) << "until the next change";
    EventBus::Publish(event::TapsChanged{3});
    EXPECT_EQ(SecondText(), "Tap <color=#CF7026>x3</color> to increase the number");
}

TEST_F(TutorialTextTest, TheEndOfTheSecondStageHidesTheCaptionAndPlaysTheClipAgain) {
    EventBus::Publish(event::FirstTutorialDone{});
    RunFor(1.4);
    ASSERT_TRUE(second->activeSelf());
    // The clip must have stopped by now, or the check after the next event could not tell a new
    // play from the old one.
    ASSERT_FALSE(clip->isPlaying());

    EventBus::Publish(event::SecondTutorialDone{});
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_FLOAT_EQ(clip->time(), 0);
    EventBus::Publish(event::TapsChanged{2});
    EXPECT_EQ(SecondText(), kSecondTemplateText);
}

}  // namespace
