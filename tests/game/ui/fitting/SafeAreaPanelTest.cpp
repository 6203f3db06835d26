/*
 * Checks that SafeAreaPanel turns the screen's safe area into a panel's anchors in the first frame
 * and does not touch them after that.
 */
#include "game/ui/fitting/SafeAreaPanel.h"

#include <gtest/gtest.h>

#include "engine/base/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/ui/UiFixture.h"

namespace {

using namespace testing_support;

class SafeAreaPanelTest : public UiFixture {};

TEST_F(SafeAreaPanelTest, ThePanelCoversExactlyTheSafeAreaFromItsFirstFrameOn) {
    engine::Screen::SetSize(1080, 2400);
    // The area starts 100 px up and is 2200 px high, so the anchors should be 100 / 2400 = 1/24
    // and 2300 / 2400 = 23/24.
    engine::Screen::SetSafeArea({0, 100, 1080, 2200});
    engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& panel = canvas.CreateChild("SafeArea");
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.Stretch();
    panel.AddComponent<game::SafeAreaPanel>();
    EXPECT_EQ(rect.anchorMin, (engine::Vector2{0, 0})) << "nothing before the first frame";

    Frames(1);
    EXPECT_FLOAT_EQ(rect.anchorMin.x, 0);
    EXPECT_FLOAT_EQ(rect.anchorMin.y, 1.0f / 24);
    EXPECT_FLOAT_EQ(rect.anchorMax.x, 1);
    EXPECT_FLOAT_EQ(rect.anchorMax.y, 23.0f / 24);

    engine::Screen::SetSafeArea({0, 0, 1080, 2400});
    Frames(1);
    EXPECT_FLOAT_EQ(rect.anchorMin.y, 1.0f / 24) << "the safe area is not followed afterwards";
    // The safe area is static state and no destructor here resets it. The checks above do not stop
    // the test when they fail, so this line is still reached.
    engine::Screen::ClearSafeArea();
}

TEST_F(SafeAreaPanelTest, APanelWithoutARectangleIsLeftAlone) {
    // The object has an ordinary transform and no RectTransform, so there are no anchors to set.
    scene.CreateGameObject("Plain").AddComponent<game::SafeAreaPanel>();
    EXPECT_NO_THROW(Frames(1));
}

}  // namespace
