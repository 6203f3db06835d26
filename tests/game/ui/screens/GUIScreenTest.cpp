/*
 * Checks the life of a single screen: set-up hides it, opening fades it in, and closing fades it
 * out and destroys it. The four events are written to a shared log, so their order and number can
 * be compared exactly. Input flags switch as soon as an open or close begins, while alpha follows
 * over the fade, so the tests check the two separately. SetupPopup has to come before OpenPopup.
 */
#include "game/ui/screens/GUIScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;
using game::GUIScreen;
using Lines = std::vector<std::string>;

class GUIScreenTest : public UiFixture {
protected:
    // A screen whose canvas sits on a child, as templates may lay it out, its events logged.
    GUIScreen& MakeScreen() {
        // Each call points group and canvas at the newest screen, while the log carries on across
        // screens until a test clears it.
        engine::GameObject& root = scene.CreateGameObject("Screen");
        group = &root.AddComponent<engine::CanvasGroup>();
        canvas = &root.CreateChild("Content").AddComponent<engine::Canvas>();
        auto& screen = root.AddComponent<GUIScreen>();
        screen.SortOrder = 120;
        screen.PreOpenEvent.push_back([this] { log.push_back("PreOpen"); });
        screen.PostOpenEvent.push_back([this] { log.push_back("PostOpen"); });
        screen.PreCloseEvent.push_back([this] { log.push_back("PreClose"); });
        screen.PostCloseEvent.push_back([this] { log.push_back("PostClose"); });
        return screen;
    }

    Lines log;
    engine::CanvasGroup* group = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(GUIScreenTest, SetUpHidesTheScreenAndGivesItsCanvasTheSortOrder) {
    GUIScreen& screen = MakeScreen();
    screen.ForceVisibility(true);  // before set-up: nothing
    EXPECT_FLOAT_EQ(group->alpha, 1);

    screen.SetupPopup();
    EXPECT_EQ(canvas->sortOrder, 120);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);

    screen.ForceVisibility(true);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // ForceVisibility changes alpha alone, so a screen can be fully visible and still take no
    // input.
    EXPECT_FALSE(group->interactable) << "the flags are left alone";
}

TEST_F(GUIScreenTest, AScreenGoesThroughItsEventsOnceEachAndDestroysItself) {
    GUIScreen& screen = MakeScreen();
    const engine::Ref<GUIScreen> alive = &screen;
    screen.SetupPopup();
    screen.OpenPopup();
    EXPECT_EQ(log, (Lines{"PreOpen"}));
    EXPECT_TRUE(group->interactable) << "takes input from the first frame of its fade-in";
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_FLOAT_EQ(group->alpha, 0);

    // The fade-in is under way at 0.15 s and over by 0.35 s.
    RunFor(0.15);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(log.back(), "PostOpen");

    screen.ClosePopup();
    // The repeated call must do nothing; the final log holds PreClose and PostClose once each.
    screen.ClosePopup();
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(log.back(), "PreClose");
    RunFor(0.35);
    EXPECT_FALSE(alive);
    EXPECT_EQ(log, (Lines{"PreOpen", "PostOpen", "PreClose", "PostClose"}));
}

TEST_F(GUIScreenTest, AScreenThatTakesNoInputStillRunsItsEvents) {
    GUIScreen& screen = MakeScreen();
    screen.ScreenIsInteractable = false;
    screen.SetupPopup();
    screen.OpenPopup();
    EXPECT_FALSE(group->interactable);
    screen.ClosePopup();
    RunFor(0.35);
    // PostOpen is absent because the close came before any frame of the fade-in had run, not
    // because the screen takes no input.
    EXPECT_EQ(log, (Lines{"PreOpen", "PreClose", "PostClose"}));
}

TEST_F(GUIScreenTest, ADelayedCloseStartsItsFadeAfterTheDelay) {
    struct Case {
        float delay;
        double fadeStarts;
    };
    // Zero and negative delays both start the close at once; only the 0.5 s case has to wait.
    for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{0.5f, 0.5}}) {
        SCOPED_TRACE(c.delay);
        log.clear();
        GUIScreen& screen = MakeScreen();
        const engine::Ref<GUIScreen> alive = &screen;
        screen.SetupPopup();
        screen.OpenPopup();
        RunFor(0.35);
        ASSERT_FLOAT_EQ(group->alpha, 1);

        const double closeCalled = Now();
        screen.ClosePopup(c.delay);
        // Without a delay PreClose is already in the log and the loop is skipped. Otherwise it
        // steps one frame at a time, and the one-second limit keeps a close that never starts from
        // hanging the test.
        while (log.back() != "PreClose") {
            ASSERT_LT(Now() - closeCalled, 1.0) << "the close never began";
            Frames(1);
        }
        // The start is only noticed at a frame boundary, so it may be up to one frame off; the
        // small extra absorbs rounding.
        EXPECT_NEAR(Now() - closeCalled, c.fadeStarts, kFrame + 1e-6);
        RunFor(0.35);
        EXPECT_FALSE(alive);
    }
}

TEST_F(GUIScreenTest, ClosingDuringTheFadeInStillEndsDestroyedWithEachCloseEventOnce) {
    GUIScreen& screen = MakeScreen();
    const engine::Ref<GUIScreen> alive = &screen;
    screen.SetupPopup();
    screen.OpenPopup();
    RunFor(0.1);
    screen.ClosePopup();
    // Long enough for the fade-in to have finished as well, so the missing PostOpen shows that
    // closing cancelled it.
    RunFor(0.5);
    EXPECT_FALSE(alive);
    EXPECT_EQ(log, (Lines{"PreOpen", "PreClose", "PostClose"}));
}

TEST_F(GUIScreenTest, LockingInteractionKeepsTheScreenVisible) {
    GUIScreen& screen = MakeScreen();
    screen.SetupPopup();
    screen.OpenPopup();
    RunFor(0.35);
    screen.LockInteractable();
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

}  // namespace
