/*
 * Checks the easing curves by themselves, then tweens that a scene advances through RunFrame. Each
 * tween belongs to an object of the scene, and the tests read the transform or the callback's
 * value between frames. They also cover the ways a tween ends: by running out, by being killed or
 * with its target.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    Scene scene;
    GameObject& object = scene.CreateGameObject("o");
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InQuart, Ease::OutBack}) {
        EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0) << static_cast<int>(ease);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1) << static_cast<int>(ease);
    }
    // Halfway, OutQuad gives 1 - 0.5 * 0.5 = 0.75, while InQuart gives 0.5 to the fourth power,
    // 0.0625.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuart, 0.5f), 0.0625f);
}

TEST_F(TweenTest, MovesWithTheDefaultOutQuadAndCompletesOnce) {
    int completions = 0;
    Tween::Move(object.transform(), {2, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    scene.RunFrame(0.5);
    // OutQuad is at 0.75 after half the time, and 0.75 * 2 = 1.5.
    EXPECT_FLOAT_EQ(object.transform().position().x, 1.5f);
    scene.RunFrame(0.5);
    // A frame past the end, which must not report completion again.
    scene.RunFrame(0.5);
    EXPECT_FLOAT_EQ(object.transform().position().x, 2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scene.tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, JumpArcsAboveTheLineAndLandsOnTarget) {
    Tween::Jump(object.transform(), {0, -7, 0}, 4.0f, 1, 1.0f).SetEase(Ease::Linear);
    scene.RunFrame(0.5);
    // Halfway down the straight line is -3.5, and the single jump is at its full height of 4
    // there.
    EXPECT_FLOAT_EQ(object.transform().position().y, -3.5f + 4.0f);
    scene.RunFrame(0.5);
    EXPECT_FLOAT_EQ(object.transform().position().y, -7.0f);
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCompleting) {
    bool completed = false;
    Tween tween = Tween::Scale(object.transform(), {2, 2, 2}, 1.0f);
    tween.OnComplete([&] { completed = true; });
    scene.Destroy(object);
    scene.RunFrame(2.0);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KilledTweenStopsWhereItIs) {
    float value = 0;
    Tween tween = Tween::Float(object, 0, 10, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    scene.RunFrame(0.5);
    tween.Kill();
    scene.RunFrame(0.5);
    // Half of 10, and still so after a frame that would have finished the tween.
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, ZeroDurationAppliesTheEndAtTheNextStep) {
    Tween::Move(object.transform(), {1, 1, 0}, 0.0f);
    scene.RunFrame(0.0);
    EXPECT_EQ(object.transform().position(), (Vector3{1, 1, 0}));
}

}  // namespace
