/*
 * Checks how alpha, interactable and blocksRaycasts are resolved for an object by looking at its
 * own group and those above it. The last test fades a group through a tween driven by the scene's
 * frames.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/UITween.h"

namespace engine {
namespace {

// Each object is a child of the one before, so the members must keep this order. The label has no
// group of its own.
struct Groups {
    Scene scene;
    GameObject& screen = scene.CreateGameObject("Screen");
    GameObject& panel = scene.CreateGameObject("Panel", &screen);
    GameObject& label = scene.CreateGameObject("Label", &panel);
    CanvasGroup& outer = screen.AddComponent<CanvasGroup>();
    CanvasGroup& inner = panel.AddComponent<CanvasGroup>();
};

TEST(CanvasGroupTest, AlphaMultipliesThroughTheSubtree) {
    Groups g;
    g.outer.alpha = 0.5f;
    g.inner.alpha = 0.4f;
    // 0.5 * 0.4 = 0.2 for the label, while the screen has only its own 0.5.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(g.label), 0.2f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(g.screen), 0.5f);
    g.inner.SetEnabled(false);  // a disabled group has no say
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(g.label), 0.5f);
}

TEST(CanvasGroupTest, AnyGroupAboveCanSwitchInputOff) {
    Groups g;
    EXPECT_TRUE(CanvasGroup::InteractableOf(g.label));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsOf(g.label));
    // The two switches are turned off on different groups, so the label has to be affected by both
    // levels.
    g.outer.interactable = false;
    g.inner.blocksRaycasts = false;
    EXPECT_FALSE(CanvasGroup::InteractableOf(g.label));
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsOf(g.label));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsOf(g.screen));  // a group below does not reach up
}

TEST(CanvasGroupTest, FadeTweensTheAlphaAndDiesWithTheGroup) {
    Groups g;
    UITween::Fade(g.outer, 0, 0.3f);
    g.scene.RunFrame(0.15);
    EXPECT_GT(g.outer.alpha, 0);
    EXPECT_LT(g.outer.alpha, 1);
    g.scene.RunFrame(0.15);
    EXPECT_FLOAT_EQ(g.outer.alpha, 0);

    auto tween = UITween::Fade(g.inner, 0, 1);
    // Only the component is destroyed, and the tween is inactive at once, without a frame.
    g.scene.Destroy(g.inner);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace engine
