/*
 * Checks the two decisions of a frame loop: whether another frame must run, worked out from a
 * FrameDemand's fields, and how many seconds that frame advances, worked out from the measured
 * time, whether the loop slept, and the time left to the next event.
 */
#include "engine/backends/FrameDemand.h"

#include <gtest/gtest.h>

#include "engine/backends/FrameStep.h"

namespace engine {
namespace {

struct DemandCase {
    const char* name;
    FrameDemand demand;
    bool busy;
    bool needsFrame;
};

TEST(FrameDemandTest, AFrameRunsOnlyWhileSomethingChangesAndOnceAfter) {
    // Fields left out of the braces keep their defaults, so the first row also shows that a
    // default demand asks for nothing.
    const DemandCase cases[] = {
        {"still, nothing timed", {}, false, false},
        {"still, an event later", {.secondsToWakeUp = 0.5}, false, false},
        {"a timed event due", {.secondsToWakeUp = 0.0}, true, true},
        {"a timed event overdue", {.secondsToWakeUp = -0.1}, true, true},
        {"changing every frame", {.changingEveryFrame = true}, true, true},
        {"input or a window change", {.eventsArrived = true}, true, true},
        {"the frame after a busy one", {.lastFrameBusy = true, .secondsToWakeUp = 2.0}, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.demand.Busy(), c.busy) << c.name;
        EXPECT_EQ(c.demand.NeedsFrame(), c.needsFrame) << c.name;
    }
}

// After a sleep the limit is the time to the event, but not less than an ordinary frame may take:
// 5.004 with an event at 5.0 gives 5.0, while 0.1 with an event at 0.002 stays 0.1.
TEST(FrameStepTest, AStallIsCappedButASleepCatchesUpToTheNextEventOnly) {
    EXPECT_DOUBLE_EQ(FrameStepSeconds(0.016, false, std::nullopt), 0.016);
    EXPECT_DOUBLE_EQ(FrameStepSeconds(3.0, false, 5.0), kMaxFrameSeconds);            // a stall, not a sleep
    EXPECT_DOUBLE_EQ(FrameStepSeconds(3.0, true, 5.0), 3.0);                          // woken early by input
    EXPECT_DOUBLE_EQ(FrameStepSeconds(5.004, true, 5.0), 5.0);                        // never past the event
    EXPECT_DOUBLE_EQ(FrameStepSeconds(0.1, true, 0.002), 0.1);                        // at most a normal frame late
    EXPECT_DOUBLE_EQ(FrameStepSeconds(600.0, true, std::nullopt), kMaxFrameSeconds);  // nothing was timed
    // A negative measurement becomes zero, so time does not run backwards.
    EXPECT_DOUBLE_EQ(FrameStepSeconds(-0.001, false, std::nullopt), 0.0);
}

}  // namespace
}  // namespace engine
