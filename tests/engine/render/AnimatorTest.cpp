/*
 * Plays clips on an Animator inside a small scene and reads back what they last sampled. A clip's
 * callback writes a label into the fixture's shared string, with the clip time cut to whole
 * tenths, so a check on the string tells both which clip ran and how far it got.
 */
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        animator.AddState("Idle", {0, false, [this](GameObject&, float) { pose = "idle"; }});
        animator.AddState("Grow",
                          {1, false, [this](GameObject&, float t) { pose = "grow " + std::to_string(int(t * 10)); }});
    }
    // The members below take references out of this scene, so it has to be declared, and thus
    // constructed, before them.
    Scene scene;
    GameObject& object = scene.CreateGameObject("o");
    Animator& animator = object.AddComponent<Animator>();
    std::string pose;
};

TEST_F(AnimatorTest, PlaysAStateFromItsBeginningAndAdvancesWithTheFrames) {
    scene.RunFrame(0.1);
    animator.Play("Grow");
    EXPECT_EQ(pose, "grow 0");
    scene.RunFrame(0.5);
    EXPECT_EQ(pose, "grow 5");
    scene.RunFrame(2.0);
    // The clip is 1 s long and 0.5 + 2.0 s have passed, so time stops at 1 and the label reads 10.
    EXPECT_EQ(pose, "grow 10") << "a clip that doesn't loop holds its end";
    EXPECT_FALSE(animator.isPlaying());
    animator.Play("Unknown");
    EXPECT_EQ(animator.currentState(), "Grow");
}

TEST_F(AnimatorTest, AStateRedefinedWhilePlayingPlaysOnWithItsNewClip) {
    scene.RunFrame(0.1);
    animator.Play("Grow");
    animator.AddState("Grow",
                      {2, true, [this](GameObject&, float t) { pose = "pulse " + std::to_string(int(t * 10)); }});
    animator.AddState("Other", {});
    scene.RunFrame(2.5);
    // 2.5 s into a 2 s loop leaves 0.5 s, hence 5.
    EXPECT_EQ(pose, "pulse 5") << "the new clip loops over 2 s";
    EXPECT_TRUE(animator.isPlaying());
}

TEST_F(AnimatorTest, StartsOverInItsDefaultStateWhenSwitchedOnAgain) {
    animator.defaultState = "Idle";
    animator.Play("Grow");
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(pose, "idle");
}

}  // namespace
