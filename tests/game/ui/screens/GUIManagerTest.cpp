/*
 * Checks that the manager opens and closes screens as the game changes state, and that its list of
 * open screens stays true to what the player can use. A state event or a direct request creates a
 * screen from a template and fades it in. A closed screen leaves the list at once but lives on
 * until its fade-out ends, so the tests look at the list immediately and at the objects after
 * running the clock. The last test repeats the main path in the real scene.
 */
#include "game/ui/screens/GUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/flow/GameManager.h"
#include "game/ui/fitting/TransitionInputLock.h"
#include "game/ui/screens/GUIScreen.h"
#include "tests/game/ui/UiFixture.h"
#include "tests/support/GameFixture.h"

namespace {

using namespace testing_support;
using game::EventBus;
namespace event = game::event;
using game::GameState;
using game::GUIScreen;
using game::GUIScreenType;
using Kinds = std::vector<GUIScreenType>;

// The shipped GUI settings name these three templates; here each is a bare screen of its kind.
class GUIManagerTest : public UiFixture {
protected:
    // Only these kinds get a template. The missing-template test relies on Reshuffle not being
    // among them.
    GUIManagerTest() {
        RegisterBareScreen("GameplayScreen", GUIScreenType::Gameplay);
        RegisterBareScreen("TutorialScreen", GUIScreenType::Tutorial);
        RegisterBareScreen("GameoverLoseScreen", GUIScreenType::GameoverLose);
        manager = &scene.CreateGameObject("GUIManager").AddComponent<game::GUIManager>();
    }

    void RegisterBareScreen(const std::string& name, GUIScreenType kind) {
        // The kind is captured by value because the builder runs later, when a screen is opened,
        // and this function's parameters are gone by then.
        scene.templates().Register(name, [kind](engine::GameObject& root) {
            root.AddComponent<engine::Canvas>();
            root.AddComponent<engine::CanvasGroup>();
            root.AddComponent<GUIScreen>().GUIScreenType = kind;
        });
    }

    // This is GameStateChanging, the event sent for the coming state. The state being left is Menu
    // in each call, so results can differ only by the state entered and the screens already open.
    static void EnterState(GameState state) { EventBus::Publish(event::GameStateChanging{state, GameState::Menu}); }

    // Keeps the manager's order, so comparisons with the result check order as well as content.
    Kinds OpenKinds() const {
        Kinds kinds;
        for (const GUIScreen* screen : manager->AllOpenedUIScreens()) kinds.push_back(screen->GUIScreenType);
        return kinds;
    }

    // Dereferences the result, so use it only for kinds with a registered template; for others the
    // manager returns null.
    GUIScreen& Open(GUIScreenType kind) { return *manager->GetGUIScreen(kind, true, true); }

    static const engine::CanvasGroup& Group(const GUIScreen& screen) {
        return *screen.GetComponent<engine::CanvasGroup>();
    }

    game::GUIManager* manager = nullptr;
};

TEST_F(GUIManagerTest, GameStatesOpenAndCloseScreensByTheTable) {
    struct Case {
        GameState state;
        Kinds before;
        Kinds after;
    };
    // Tutorial, Gameplay and GameOverLose change the screens; the remaining states must leave the
    // list as it was. The second row starts with two screens open, and entering Gameplay has to
    // close both.
    const std::vector<Case> cases{
        {GameState::Tutorial, {}, {GUIScreenType::Tutorial}},
        {GameState::Gameplay, {GUIScreenType::Tutorial, GUIScreenType::GameoverLose}, {GUIScreenType::Gameplay}},
        {GameState::Gameplay, {}, {GUIScreenType::Gameplay}},
        {GameState::GameOverLose, {GUIScreenType::Gameplay}, {GUIScreenType::GameoverLose}},
        {GameState::PreGameplay, {GUIScreenType::Gameplay}, {GUIScreenType::Gameplay}},
        {GameState::Menu, {GUIScreenType::Tutorial}, {GUIScreenType::Tutorial}},
        {GameState::GameOverWin, {GUIScreenType::Gameplay}, {GUIScreenType::Gameplay}},
        {GameState::SplashScreen, {}, {}},
        {GameState::Settings, {}, {}},
        {GameState::Pause, {GUIScreenType::Gameplay}, {GUIScreenType::Gameplay}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::ToString(c.state));
        for (GUIScreenType kind : c.before) Open(kind);
        RunFor(0.5);
        EnterState(c.state);
        // No frame has run since the event, so closing screens must already be off the list
        // although they are still fading.
        EXPECT_EQ(OpenKinds(), c.after);
        for (GUIScreenType kind : c.after) manager->RemoveGUIScreen(kind);
        RunFor(0.5);
        // The rows share one scene, so a leftover screen would distort the next row; the test
        // stops here instead.
        ASSERT_TRUE(OpenKinds().empty());
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GUIManagerTest, AnOpenScreenIsReturnedUntouched) {
    GUIScreen& gameplay = Open(GUIScreenType::Gameplay);
    RunFor(0.5);
    ASSERT_FLOAT_EQ(Group(gameplay).alpha, 1);

    EnterState(GameState::Gameplay);
    EXPECT_EQ(manager->GetGUIScreen(GUIScreenType::Gameplay, true, true), &gameplay);
    // Set-up drops alpha to 0, so an alpha still at 1 shows that the open screen was not set up
    // again.
    EXPECT_FLOAT_EQ(Group(gameplay).alpha, 1) << "no second set-up, no second fade";
    EXPECT_EQ(OpenKinds(), Kinds{GUIScreenType::Gameplay});
}

TEST_F(GUIManagerTest, FromTutorialToGameplayBothScreensExistWhileTheyCrossFade) {
    EnterState(GameState::Tutorial);
    RunFor(0.5);
    // A Ref turns false when its screen is destroyed, where a plain pointer would dangle after the
    // fade-out.
    const engine::Ref<GUIScreen> tutorial = manager->AllOpenedUIScreens().front();

    EnterState(GameState::Gameplay);
    const engine::Ref<GUIScreen> gameplay = manager->AllOpenedUIScreens().front();
    // 0.15 s falls inside both fades. With the 0.2 s below, 0.35 s have passed and both must be
    // over.
    RunFor(0.15);
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(gameplay);
    EXPECT_GT(Group(*tutorial).alpha, 0);
    EXPECT_LT(Group(*tutorial).alpha, 1);
    EXPECT_GT(Group(*gameplay).alpha, 0);
    EXPECT_LT(Group(*gameplay).alpha, 1);

    RunFor(0.2);
    EXPECT_FALSE(tutorial) << "destroyed once faded out";
    ASSERT_TRUE(gameplay);
    EXPECT_FLOAT_EQ(Group(*gameplay).alpha, 1);
}

TEST_F(GUIManagerTest, LosingTakesInputFromTheGameplayScreenAndGivesItToTheLoseScreenAtOnce) {
    GUIScreen& gameplay = Open(GUIScreenType::Gameplay);
    RunFor(0.5);
    ASSERT_TRUE(Group(gameplay).interactable);

    EnterState(GameState::GameOverLose);
    EXPECT_FALSE(Group(gameplay).interactable);
    EXPECT_FALSE(Group(gameplay).blocksRaycasts);
    // The gameplay screen left the list when its close began, so the front entry is the new lose
    // screen.
    const GUIScreen& lose = *manager->AllOpenedUIScreens().front();
    EXPECT_EQ(lose.GUIScreenType, GUIScreenType::GameoverLose);
    EXPECT_TRUE(Group(lose).interactable);
    EXPECT_TRUE(Group(lose).blocksRaycasts);
    EXPECT_FLOAT_EQ(Group(lose).alpha, 0) << "still transparent";
}

TEST_F(GUIManagerTest, AKindWithoutATemplateLogsItsNameAndGivesNone) {
    Open(GUIScreenType::Gameplay);
    EXPECT_EQ(manager->GetGUIScreen(GUIScreenType::Reshuffle, true, true), nullptr);
    // 42 is outside the named kinds, so the log can identify it only by its number.
    EXPECT_EQ(manager->GetGUIScreen(static_cast<GUIScreenType>(42), true, true), nullptr);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Reshuffle"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("42"), std::string::npos) << errors[1];
    EXPECT_EQ(OpenKinds(), Kinds{GUIScreenType::Gameplay});
}

TEST_F(GUIManagerTest, RemovingAKindThatIsNotOpenDoesNothing) {
    GUIScreen& gameplay = Open(GUIScreenType::Gameplay);
    manager->RemoveGUIScreen(GUIScreenType::GameoverLose);
    EXPECT_EQ(OpenKinds(), Kinds{GUIScreenType::Gameplay});
    EXPECT_TRUE(Group(gameplay).interactable) << "a close would have taken its input away";
}

// Only the second screen may be in the list, although both objects exist. Returning the first
// would hand out a screen that is about to be destroyed.
TEST_F(GUIManagerTest, AScreenAskedForWhileItsPredecessorFadesOutIsAFreshOne) {
    const engine::Ref<GUIScreen> first = &Open(GUIScreenType::Gameplay);
    manager->RemoveGUIScreen(GUIScreenType::Gameplay);
    GUIScreen& second = Open(GUIScreenType::Gameplay);
    EXPECT_NE(&second, first.get());
    EXPECT_TRUE(first) << "still fading out";
    EXPECT_EQ(OpenKinds(), Kinds{GUIScreenType::Gameplay});
}

TEST_F(GUIManagerTest, AScreenThatClosedItselfLeavesTheList) {
    GUIScreen& gameplay = Open(GUIScreenType::Gameplay);
    gameplay.ClosePopup();  // a close button in the template, not the manager
    RunFor(0.5);
    EXPECT_TRUE(OpenKinds().empty());
    // This check also opens a new screen, which the next line has to remove again.
    EXPECT_NE(manager->GetGUIScreen(GUIScreenType::Gameplay, true, true), nullptr);
    manager->RemoveGUIScreen(GUIScreenType::Gameplay);
    EXPECT_TRUE(OpenKinds().empty());
}

TEST_F(GUIManagerTest, AButtonClickLocksTheInterfaceBriefly) {
    engine::GameObject& object = scene.CreateGameObject("EventSystem");
    auto& dispatcher = object.AddComponent<engine::EventSystem>();
    // The lock sits on the same object as the EventSystem it switches off; the click reaches it
    // through the manager.
    object.AddComponent<game::TransitionInputLock>();

    manager->ButtonOnClick();
    EXPECT_FALSE(dispatcher.enabled());
    RunFor(0.25);
    EXPECT_TRUE(dispatcher.enabled());
}

// The real scene: the screens follow a player's life.
TEST(GUIManagerSceneTest, TheOpenScreensFollowTheGameFromTutorialToLossAndBack) {
    GameFixture game;
    // Takes a new dump on each call, so each check sees the screens open at that moment.
    auto screens = [&] { return game.Session().Dump()["screens"]; };
    EXPECT_EQ(screens(), nlohmann::ordered_json({"Tutorial"}));

    // Four taps on the same cell carry a new player through the tutorial. Each one must settle
    // before the next.
    for (int i = 0; i < 4; ++i) {
        game.Tap(1, 0);
        game.Settle();
    }
    ASSERT_EQ(game::GameManager::instance()->GameState(), GameState::Gameplay);
    EXPECT_EQ(screens(), nlohmann::ordered_json({"Gameplay"}));

    game::GameManager::instance()->OnLevelLose();
    // Checked without settling, since the list changes together with the state.
    EXPECT_EQ(screens(), nlohmann::ordered_json({"GameoverLose"}));
    game::GameManager::instance()->StartLevel();
    game.Settle();
    EXPECT_EQ(screens(), nlohmann::ordered_json({"Gameplay"}));
}

}  // namespace
