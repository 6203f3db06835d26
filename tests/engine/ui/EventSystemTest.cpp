/*
 * Sends pointer events through the input queue and checks which button, if any, counts a click.
 * Press, Release and Click queue events at a screen point, platform.Frame lets the dispatcher
 * handle them, and a listener on each button raises a counter. The dispatcher needs one frame to
 * start, so the tests run an empty frame before the first click.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using testing_support::RectLayout;
using testing_support::UiScene;

// A 200 x 100 button in the middle of a 1080 x 1920 screen: x 440..640, y 910..1010.
constexpr Vector2 kInside{540, 960};
constexpr Vector2 kOutside{100, 100};

class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() {
        dispatcher = &ui.scene.CreateGameObject("EventSystem").AddComponent<EventSystem>();
        button = &AddButton(*ui.canvas, clicks);
    }
    // Input is reached through static calls and outlives the fixture, so it is reset to keep one
    // test's events out of the next.
    ~EventSystemTest() override { Input::Reset(); }

    // The listener keeps a reference to the counter, so the counter must outlive any click on the
    // button. The layout's default anchors centre the button on its canvas.
    Button& AddButton(Canvas& canvas, int& counter) {
        RectTransform& rect = ui.Add(RectLayout{.sizeDelta = {200, 100}}, &canvas.gameObject());
        rect.gameObject().AddComponent<Image>();
        Button& added = rect.gameObject().AddComponent<Button>();
        added.onClick.AddListener([&counter] { ++counter; });
        return added;
    }

    void Press(Vector2 at) { Input::Queue({InputEvent::Kind::MouseButton, at, true, 0}); }
    void Release(Vector2 at) { Input::Queue({InputEvent::Kind::MouseButton, at, false, 0}); }
    // Both events are queued before the one frame, so a whole click must be handled within a
    // single frame.
    void Click(Vector2 at) {
        Press(at);
        Release(at);
        platform.Frame();
    }

    UiScene ui;
    // Takes the scene from ui, which therefore has to be declared first.
    HeadlessPlatform platform{ui.scene};
    EventSystem* dispatcher = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(EventSystemTest, PressAndReleaseOnTheButtonClicksIt) {
    platform.Frame();  // the dispatcher starts
    Click(kInside);
    EXPECT_EQ(clicks, 1);

    // A touch has to lead to the same press and click as the mouse button did.
    Input::Queue({InputEvent::Kind::TouchDown, kInside});
    platform.Frame();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(clicks, 1);  // a click needs the release
    Input::Queue({InputEvent::Kind::TouchUp, kInside});
    platform.Frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, MissesOutsideTheButton) {
    platform.Frame();
    Click(kOutside);
    Press(kInside);
    Release(kOutside);  // dragged off before letting go
    platform.Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
    // The position stays on the button this time, so only the cancelled flag keeps the press from
    // becoming a click.
    Press(kInside);
    Input::Queue(
        {.kind = InputEvent::Kind::MouseButton, .position = kInside, .cancelled = true});  // the system took the touch
    platform.Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(EventSystemTest, NonInteractableGroupBlocksTheClick) {
    auto& group = ui.canvas->gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    platform.Frame();
    Click(kInside);
    EXPECT_EQ(clicks, 0);
    // The change takes effect on the next click, with no rebuilding of the canvas.
    group.interactable = true;
    Click(kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DisabledDispatcherTakesNoInput) {
    platform.Frame();
    dispatcher->SetEnabled(false);
    Click(kInside);
    EXPECT_EQ(clicks, 0);
    // Queued while the dispatcher is off but handled in the frame after it is back on, so there is
    // a press to drop.
    Press(kInside);
    dispatcher->SetEnabled(true);
    platform.Frame();
    dispatcher->SetEnabled(false);  // a press in progress is dropped
    EXPECT_FALSE(button->isPressed());
    dispatcher->SetEnabled(true);
    // Ends over the button, yet gives no click because the press it belonged to was dropped.
    Release(kInside);
    platform.Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, TopMostCanvasTakesThePointerFirst) {
    int topClicks = 0;
    // Order 10 puts this canvas above the default 0, and both buttons cover the same rectangle.
    Canvas& top = ui.AddCanvas(10);
    AddButton(top, topClicks);
    platform.Frame();
    Click(kInside);
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(clicks, 0);

    // A group that does not block raycasts lets the pointer through to the canvas below.
    top.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    Click(kInside);
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ImageOnTopCoversTheButton) {
    Canvas& top = ui.AddCanvas(10);
    // Anchors at opposite corners with a zero sizeDelta make the image fill its whole canvas.
    ui.Add(RectLayout{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {}}, &top.gameObject())
        .gameObject()
        .AddComponent<Image>();
    platform.Frame();
    Click(kInside);
    EXPECT_EQ(clicks, 0);
    // The image has no button but still takes the point, so the search does not go on to the
    // canvas below.
    EXPECT_EQ(dispatcher->ButtonAt(kInside), nullptr);
}

}  // namespace
}  // namespace engine
