#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

void FloatTween(GameObject& owner) {
    Tween::Float(owner, 0, 1, 1.0f, [](float) {});
}

// Time and value tweens sit below the scene: the current scene lends them its clock and its tween
// runner, and hands them back to the scene before it when it goes.
TEST(CurrentSceneTest, LendsItsClockAndTweenRunnerAndHandsThemBackWhenItGoes) {
    {
        Scene outer;
        GameObject& outerObject = outer.CreateGameObject("outer");
        outer.RunFrame(0.5);
        EXPECT_DOUBLE_EQ(Time::time(), 0.5);
        {
            Scene inner;
            GameObject& innerObject = inner.CreateGameObject("inner");
            EXPECT_EQ(Time::frameCount(), 0);
            inner.RunFrame(0.25);
            EXPECT_DOUBLE_EQ(Time::time(), 0.25);
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);

            FloatTween(innerObject);
            EXPECT_EQ(inner.tweens().ActiveCount(), 1u);
            // A transform's tween runs in its own scene, whichever scene is current.
            Tween::Move(outerObject.transform(), {1, 0, 0}, 1.0f);
            EXPECT_EQ(outer.tweens().ActiveCount(), 1u);
        }
        EXPECT_DOUBLE_EQ(Time::time(), 0.5);
        EXPECT_EQ(Time::frameCount(), 1);
        FloatTween(outerObject);
        EXPECT_EQ(outer.tweens().ActiveCount(), 2u);
    }
    EXPECT_EQ(Scene::Current(), nullptr);
    EXPECT_DOUBLE_EQ(Time::time(), 0.0);
    EXPECT_EQ(Time::frameCount(), 0);
}

}  // namespace
