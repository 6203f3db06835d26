/*
 * Walks one pacer through a list of offsets from a fixed start, so the interval is checked without
 * sleeping.
 */
#include "engine/storage/SyncPacer.h"

#include <gtest/gtest.h>

namespace {

using engine::SyncPacer;
using std::chrono::milliseconds;

TEST(SyncPacerTest, LetsOneSyncThroughPerIntervalCountedFromTheLastOneLetThrough) {
    SyncPacer pacer(milliseconds(1000));
    const SyncPacer::Clock::time_point start{};
    struct Step {
        int atMs;
        bool due;
    };
    // The refusals at 1 and 999 do not push the next sync back.
    const Step steps[] = {{0, true},     {1, false},    {999, false}, {1000, true},
                          {1500, false}, {1999, false}, {2000, true}, {9000, true}};
    for (const Step& step : steps)
        EXPECT_EQ(pacer.Due(start + milliseconds(step.atMs)), step.due) << "at " << step.atMs << " ms";
}

}  // namespace
