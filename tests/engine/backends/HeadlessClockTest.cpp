/*
 * Drives a scene through HeadlessPlatform and checks where its simulated clock lands. In jump mode
 * a frame advances to the next timed wake-up, unless a sequence is waiting on frames, which brings
 * back the fixed step.
 */
#include <gtest/gtest.h>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/time/Sequence.h"

using namespace engine;

namespace {

class Sleeper : public Component {
public:
    int woke = 0;
    Sequence Sleep(float seconds) {
        co_await WaitForSeconds{seconds};
        ++woke;
    }
    Sequence FrameByFrame(int frames) {
        for (int i = 0; i < frames; ++i) co_await WaitForEndOfFrame{};
        ++woke;
    }
};

TEST(HeadlessClockTest, JumpModeSkipsStraightToTheNextWakeUp) {
    Scene scene;
    HeadlessPlatform platform(scene);
    platform.clock().SetJumpMode(true);
    auto& sleeper = scene.CreateGameObject("s").AddComponent<Sleeper>();
    // The wait is pending before the frame runs, so that single frame covers all 30 seconds and
    // resumes the sequence.
    sleeper.StartSequence(sleeper.Sleep(30));
    platform.Frame();
    EXPECT_EQ(sleeper.woke, 1);
    EXPECT_NEAR(scene.clock().time, 30, 1e-6);
    EXPECT_EQ(scene.clock().frameCount, 1);
}

TEST(HeadlessClockTest, FrameWaitersKeepTheFixedStepWithoutPassingAWakeUp) {
    Scene scene;
    HeadlessPlatform platform(scene);
    platform.clock().SetJumpMode(true);
    auto& sleeper = scene.CreateGameObject("s").AddComponent<Sleeper>();
    // The frame waiter rules out a long jump, and the sleeper shortens the first step to 0.01.
    // With the sleeper done, the second frame takes the full default step.
    sleeper.StartSequence(sleeper.FrameByFrame(1000));
    sleeper.StartSequence(sleeper.Sleep(0.01f));
    platform.Frame();
    EXPECT_NEAR(scene.clock().time, 0.01, 1e-6);
    platform.Frame();
    EXPECT_NEAR(scene.clock().time, 0.01 + HeadlessClock::kDefaultStep, 1e-6);
}

TEST(HeadlessClockTest, RunForStopsAtTheRequestedTime) {
    Scene scene;
    HeadlessPlatform platform(scene);
    platform.RunFor(1.0);
    EXPECT_NEAR(scene.clock().time, 1.0, 1e-6);
    // The condition is never met, so the 0.5 second limit ends the run and gives false.
    EXPECT_EQ(platform.RunUntil([] { return false; }, 0.5), false);
}

}  // namespace
