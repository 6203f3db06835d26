/*
 * Checks the on-screen hand that follows the pointer: which picture shows, where it sits, how it
 * reacts to presses and what its keys toggle. Tests queue input events, and a frame-start hook
 * hands them to the engine, so nothing happens until a frame runs. Visibility is read from the
 * canvas group's alpha, position from the holder, and tilt from the chosen picture.
 */
#include "game/ui/recording/RecordingHand.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;
using engine::InputEvent;

// A hand with four pictures, the third chosen, on a canvas; input is read each frame.
class RecordingHandTest : public UiFixture {
protected:
    RecordingHandTest() {
        // Input is global state, so it is reset here and again in the destructor to keep queued
        // events and held buttons from reaching another test.
        engine::Input::Reset();
        scene.AddFrameStartHook([] { engine::Input::ProcessFrame(); });
        engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        group = &canvas.AddComponent<engine::CanvasGroup>();
        engine::GameObject& holder = canvas.CreateChild("Position");
        position = &holder.AddComponent<engine::RectTransform>();
        for (int i = 0; i < 4; ++i)
            pictures.push_back(&holder.CreateChild("Hand").AddComponent<engine::RectTransform>());
        // The fields are set after the component is added, so it cannot have read them yet. That
        // is why the tests run one frame before they look at the hand.
        hand = &canvas.AddComponent<game::RecordingHand>();
        hand->handPositionHolder = position;
        hand->handHolderGroup = group;
        hand->HandsTR = pictures;
        hand->currentHandIndex = 2;
        hand->posOffset = {10, -20};
        hand->showHideKey = engine::KeyH;
        hand->stopStartMouseFollowKey = engine::KeyF;
        hand->Scale = true;
    }
    ~RecordingHandTest() override { engine::Input::Reset(); }

    // Press and release are queued together, so one frame takes in the whole keystroke.
    static void Key(int key) {
        engine::Input::Queue({InputEvent::Kind::Key, {}, true, 0, key});
        engine::Input::Queue({InputEvent::Kind::Key, {}, false, 0, key});
    }
    static void Mouse(engine::Vector2 at, bool down) {
        engine::Input::Queue({InputEvent::Kind::MouseButton, at, down, 0, 0});
    }
    static void MoveTo(engine::Vector2 at) { engine::Input::Queue({InputEvent::Kind::MouseMove, at}); }
    // Reads picture 2, which must match the currentHandIndex set in the constructor.
    float Tilt() const { return pictures[2]->transform().localEulerAngles().z; }

    engine::CanvasGroup* group = nullptr;
    engine::RectTransform* position = nullptr;
    std::vector<engine::RectTransform*> pictures;
    game::RecordingHand* hand = nullptr;
};

TEST_F(RecordingHandTest, OnlyTheChosenPictureShowsAndItRestsHiddenAndTilted) {
    Frames(1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pictures[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i == 2) << i;
    EXPECT_EQ(hand->handRotationHolder, pictures[2]);
    EXPECT_FLOAT_EQ(Tilt(), -5);
    EXPECT_FLOAT_EQ(position->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(RecordingHandTest, TheHandFollowsThePointerAndPressesTiltAndShrinkIt) {
    Frames(1);
    MoveTo({700, 1000});
    Frames(1);
    // The pointer is taken relative to (540, 960) and then posOffset is added: 700 - 540 + 10 =
    // 170 and 1000 - 960 - 20 = 20.
    EXPECT_EQ(position->anchoredPosition, (engine::Vector2{700 - 540 + 10, 1000 - 960 - 20}));

    Mouse({700, 1000}, true);
    // 0.45 s is enough for the press animation to finish, so the end values are checked: tilt from
    // -5 to 15 and scale from 1 to 0.75. The release brings both back.
    RunFor(0.45);
    EXPECT_NEAR(Tilt(), 15, 0.01f);
    EXPECT_NEAR(position->transform().localScale().x, 0.75f, 0.001f);
    Mouse({700, 1000}, false);
    RunFor(0.45);
    EXPECT_NEAR(Tilt(), -5, 0.01f);
    EXPECT_NEAR(position->transform().localScale().x, 1, 0.001f);
}

TEST_F(RecordingHandTest, KeysShowAndHideTheHandAndStopTheFollowing) {
    Frames(1);
    Key(engine::KeyH);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    Key(engine::KeyF);
    Frames(1);
    // Taken after the frame that handles the key, when following is already off.
    const engine::Vector2 stoodAt = position->anchoredPosition;
    MoveTo({100, 100});
    Mouse({100, 100}, true);
    RunFor(0.45);
    EXPECT_EQ(position->anchoredPosition, stoodAt);
    EXPECT_FLOAT_EQ(Tilt(), -5) << "presses are not animated while the hand stands still";

    // The show/hide key still works while following is stopped.
    Key(engine::KeyH);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

}  // namespace
