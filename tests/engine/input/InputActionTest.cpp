/*
 * Checks how queued device events become action callbacks. Events go in through Input::Queue, and
 * Input::ProcessFrame delivers them to the enabled action map, whose Click callback records the
 * pointer position in clicks. A mouse press counts as a click only when it is a tap by its events'
 * own times, while a touch counts as it goes down. Input's state is static, so the tests reset it
 * around themselves.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "tests/support/ResetPlatform.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Only the mouse binding of Click carries the Tap interaction, which is why mouse and touch fire
// at different moments. The initialStateCheck on Position lets it pick up the current pointer when
// the map is enabled.
constexpr const char* kScheme = R"({"name": "Test", "maps": [{"name": "Player",
  "actions": [{"name": "Click", "type": "Button"}, {"name": "Position", "type": "Value", "initialStateCheck": true}],
  "bindings": [{"path": "<Mouse>/leftButton", "action": "Click", "interactions": "Tap"},
               {"path": "<Touchscreen>/Press", "action": "Click"},
               {"path": "<Mouse>/position", "action": "Position"},
               {"path": "<Touchscreen>/position", "action": "Position"}]}]})";

class InputActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetPlatform(dataFolder.Path());
        asset = InputActionAsset::FromJson(kScheme);
        click = asset->FindAction("Player/Click");
        // An action is found by its bare name as well as by map and name.
        position = asset->FindAction("Position");
        // Position is read inside the callback, so each entry shows what the action held at the
        // moment of the click, not after the frame.
        click->AddPerformed([this](InputAction&) { clicks.push_back(position->ReadVector2()); });
        asset->FindActionMap("Player")->Enable();
    }
    // Drops queued events and held buttons that would otherwise leak into the next test.
    void TearDown() override { Input::Reset(); }

    static void Mouse(bool down, Vector2 at, double time) {
        Input::Queue({.kind = InputEvent::Kind::MouseButton, .position = at, .down = down, .time = time});
    }

    testing_support::TempFolder dataFolder;
    std::unique_ptr<InputActionAsset> asset;
    InputAction* click = nullptr;
    InputAction* position = nullptr;
    std::vector<Vector2> clicks;
};

TEST_F(InputActionTest, MouseClickFiresOnReleaseOnlyWithinTheTapTime) {
    struct Case {
        double held;
        bool fires;
    };
    // The limit lies between 0.2 and 0.25. In doubles, 5.0 + 0.2 - 5.0 comes out slightly above
    // 0.2, so a rule that subtracts the stamps and compares with exactly 0.2 would refuse the
    // second case.
    for (const Case& c : {Case{0.0, true}, Case{0.2, true}, Case{0.25, false}, Case{1.0, false}}) {
        clicks.clear();
        Mouse(true, {10, 20}, 5.0);
        Input::ProcessFrame();
        EXPECT_TRUE(clicks.empty()) << "a press alone is no tap";
        Mouse(false, {10, 20}, 5.0 + c.held);
        Input::ProcessFrame();
        EXPECT_EQ(clicks.size(), c.fires ? 1u : 0u) << "held " << c.held;
    }
}

// The length of a press is the device's: frames that run late, or early, or not at all between
// the press and the release change nothing.
TEST_F(InputActionTest, ThePressLastsAsLongAsItsEventsSayWhateverTheFramesDid) {
    struct Case {
        const char* frames;
        double pressAt, releaseAt;
        bool apart;  // the press and the release reach different frames
        bool fires;
    };
    // The lengths are 0.3, 0.06, 0.25 and -0.1. The first is refused though both events share a
    // frame, and the negative one still counts as a tap.
    for (const Case& c : {Case{"one frame for both, held long", 1.0, 1.3, false, false},
                          Case{"a frame each, held briefly", 1.0, 1.06, true, true},
                          Case{"a frame each, held long", 1.0, 1.25, true, false},
                          Case{"a release before its press", 1.0, 0.9, true, false}}) {
        clicks.clear();
        Mouse(true, {10, 20}, c.pressAt);
        if (c.apart) Input::ProcessFrame();
        Mouse(false, {10, 20}, c.releaseAt);
        Input::ProcessFrame();
        EXPECT_EQ(clicks.size(), c.fires ? 1u : 0u) << c.frames;
    }
}

TEST_F(InputActionTest, ACancelledPressNeverTaps) {
    Mouse(true, {10, 20}, 1.0);
    // This press lasts only 0.05, so an ordinary release here would have tapped; the cancelled
    // flag alone stops it.
    InputEvent cancel{.kind = InputEvent::Kind::MouseButton, .position = {10, 20}, .time = 1.05, .cancelled = true};
    Input::Queue(cancel);
    Mouse(true, {10, 20}, 2.0);
    Mouse(false, {10, 20}, 2.1);
    // All four events are handled in this one frame in queue order, so the cancel must clear the
    // first press before the second begins.
    Input::ProcessFrame();
    EXPECT_EQ(clicks.size(), 1u) << "only the press after it";
}

TEST_F(InputActionTest, TouchFiresAsItGoesDownWithItsOwnPosition) {
    Input::Queue({InputEvent::Kind::TouchDown, {300, 400}});
    Input::ProcessFrame();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], (Vector2{300, 400}));
    // Lifting the finger adds no second click.
    Input::Queue({InputEvent::Kind::TouchUp, {300, 400}});
    Input::ProcessFrame();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(InputActionTest, DisabledMapDeliversNothingAndPositionIsReadOnEnable) {
    asset->FindActionMap("Player")->Disable();
    // The disabled map hears nothing of this touch, yet Input keeps its position, so enabling the
    // map reads {50, 60} without a new event.
    Input::Queue({InputEvent::Kind::TouchDown, {50, 60}});
    Input::ProcessFrame();
    EXPECT_TRUE(clicks.empty());
    asset->FindActionMap("Player")->Enable();
    EXPECT_EQ(position->ReadVector2(), (Vector2{50, 60}));
}

TEST(InputActionAssetTest, RejectsABindingToAnUnknownAction) {
    EXPECT_THROW(
        InputActionAsset::FromJson(
            R"({"maps": [{"name": "P", "actions": [], "bindings": [{"path": "<Mouse>/position", "action": "X"}]}]})"),
        std::invalid_argument);
    // Malformed JSON is reported with the same exception type as a binding that names no known
    // action.
    EXPECT_THROW(InputActionAsset::FromJson("not json"), std::invalid_argument);
}

TEST(InputTest, KeysAndButtonsReportTheFrameTheyWentDown) {
    // This test has no fixture, so it clears the static state itself, here and at the end.
    Input::Reset();
    Input::Queue({InputEvent::Kind::Key, {}, true, 0, KeyH});
    Input::Queue({InputEvent::Kind::MouseButton, {1, 1}, true, 0});
    Input::ProcessFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyH));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // A frame without events ends the "went down" report, while the held state lasts because no
    // release has come.
    Input::ProcessFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyH));
    EXPECT_TRUE(Input::GetKey(KeyH));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::Reset();
}

}  // namespace
