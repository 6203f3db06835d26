// A still board costs no heap allocation per frame: the frame loop, its runners and every
// component's Update reuse what they hold.
#include <memory>

#include <gtest/gtest.h>

#include "tests/support/CountingAllocator.h"
#include "tests/support/GameFixture.h"

namespace testing_support {
namespace {

TEST(IdleFrameAllocationTest, SettledBoardFramesAllocateNothing) {
    for (const bool tutorialDone : {false, true}) {
        GameFixture game({.tutorialDone = tutorialDone});
        game.Settle();
        game.Session().Frames(10);  // past the frames that follow the settle's last wake-up
        const std::size_t before = AllocationCount();
        game.Session().Frames(60);
        EXPECT_EQ(AllocationCount() - before, 0u) << (tutorialDone ? "fresh board" : "tutorial");
    }
}

TEST(IdleFrameAllocationTest, CounterSeesThisThreadsAllocations) {
    const std::size_t before = AllocationCount();
    auto value = std::make_unique<int>(1);
    auto values = std::make_unique<int[]>(3);
    EXPECT_EQ(AllocationCount() - before, 2u);
}

}  // namespace
}  // namespace testing_support
