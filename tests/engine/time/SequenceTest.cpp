/*
 * Runs coroutines and delayed calls on a scene whose time moves only when a test calls RunFrame
 * with a step in seconds. The Host component's coroutines add a string to its list at each point
 * they reach. Comparing that list after each frame shows which waits have ended and in what order.
 * The scene keeps the pending work, so it can also be asked what still runs and when it next has
 * to wake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/time/Sequence.h"

using namespace engine;

namespace {

class Host : public Component {
public:
    std::vector<std::string> steps;

    Sequence Timed() {
        steps.push_back("first");
        co_await WaitForSeconds{0.5f};
        steps.push_back("after 0.5");
        co_await WaitForNextFrame{};
        steps.push_back("next frame");
        co_await WaitForEndOfFrame{};
        steps.push_back("end of frame");
    }
    // The flag is held by reference across the wait, so the caller's variable must live until the
    // sequence ends.
    Sequence Until(const bool& flag) {
        co_await WaitUntil{[&flag] { return flag; }};
        steps.push_back("condition");
    }
    // The inner sequence is started on the other component and only its handle is awaited here, so
    // each host records its own steps.
    Sequence Outer(Host& other) {
        co_await other.StartSequence(other.Inner());
        steps.push_back("outer resumed");
    }
    Sequence Inner() {
        co_await WaitForSeconds{0.2f};
        steps.push_back("inner done");
    }
    Sequence Immediate() {
        steps.push_back("immediate");
        co_return;
    }
    // Immediate runs to its end inside StartSequence, so the handle awaited here has already
    // finished.
    Sequence WaitsOnFinished() {
        co_await StartSequence(Immediate());
        steps.push_back("no wait");
    }
};

class SequenceTest : public ::testing::Test {
protected:
    Scene scene;
    // Uses the scene in its initialiser, so it must stay declared after it.
    Host& host = scene.CreateGameObject("host").AddComponent<Host>();
    using Steps = std::vector<std::string>;
};

TEST_F(SequenceTest, FirstStepRunsInsideTheStartingCall) {
    host.StartSequence(host.Timed());
    EXPECT_EQ(host.steps, (Steps{"first"}));
}

TEST_F(SequenceTest, WaitsForSecondsFrameAndEndOfFrame) {
    auto handle = host.StartSequence(host.Timed());
    scene.RunFrame(0.25);
    EXPECT_EQ(host.steps.size(), 1u);
    // The second quarter brings the total to exactly 0.5, which binary floating point holds
    // without rounding.
    scene.RunFrame(0.25);  // 0.5 s reached: resumes, then waits for the next frame
    EXPECT_EQ(host.steps, (Steps{"first", "after 0.5"}));
    scene.RunFrame(0.01);  // next frame, then the end of that same frame
    EXPECT_EQ(host.steps, (Steps{"first", "after 0.5", "next frame", "end of frame"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SequenceTest, WaitUntilChecksFromTheNextStep) {
    // Already true before the start, yet nothing is recorded until a frame runs.
    bool flag = true;
    host.StartSequence(host.Until(flag));
    EXPECT_TRUE(host.steps.empty());
    scene.RunFrame(0.01);
    EXPECT_EQ(host.steps, (Steps{"condition"}));
}

TEST_F(SequenceTest, WaitsUntilAnotherSequenceHasEnded) {
    Host& other = scene.CreateGameObject("other").AddComponent<Host>();
    host.StartSequence(host.Outer(other));
    scene.RunFrame(0.1);
    EXPECT_TRUE(host.steps.empty());
    scene.RunFrame(0.1);
    EXPECT_EQ(other.steps, (Steps{"inner done"}));
    // The waiting sequence resumes in the same frame that ends the inner one, with no extra frame
    // between.
    EXPECT_EQ(host.steps, (Steps{"outer resumed"}));
}

TEST_F(SequenceTest, AwaitingAFinishedSequenceDoesNotWait) {
    host.StartSequence(host.WaitsOnFinished());
    EXPECT_EQ(host.steps, (Steps{"immediate", "no wait"}));
}

TEST_F(SequenceTest, DiesWithItsObject) {
    auto handle = host.StartSequence(host.Timed());
    scene.Destroy(host.gameObject());
    // Longer than the 0.5 s wait, so a sequence that survived its object would have resumed here.
    scene.RunFrame(1.0);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(scene.sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, DelayedCallsRunOnceInDueOrderAndCanBeCancelled) {
    std::vector<std::string> calls;
    // Queued first but due last: one 0.5 s frame passes both due times, and the calls still run by
    // due time. The second frame shows that neither repeats.
    host.Invoke("late", 0.3f, [&] { calls.push_back("late"); });
    host.Invoke("early", 0.1f, [&] { calls.push_back("early"); });
    host.Invoke("cancelled", 0.1f, [&] { calls.push_back("cancelled"); });
    EXPECT_TRUE(host.IsInvoking("cancelled"));
    host.CancelInvoke("cancelled");
    scene.RunFrame(0.5);
    scene.RunFrame(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
}

TEST_F(SequenceTest, NextWakeUpReportsTheEarliestPendingEvent) {
    host.StartSequence(host.Inner());
    // Due before the 0.2 s wait of the sequence started above, so this call sets the wake-up time.
    host.Invoke("call", 0.1f, [] {});
    ASSERT_TRUE(scene.NextWakeUp());
    EXPECT_NEAR(*scene.NextWakeUp(), 0.1, 1e-6);
    EXPECT_FALSE(scene.Idle());
}

}  // namespace
