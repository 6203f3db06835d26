/*
 * Checks which level name a progress number selects: first each level in order, then a loop over
 * the tail of the list, and an exception where no level fits.
 */
#include "game/core/config/LevelsConfiguration.h"

#include <gtest/gtest.h>

using game::LevelsConfiguration;

namespace {

LevelsConfiguration Levels(int count, int repeatStart) {
    LevelsConfiguration levels;
    for (int i = 0; i < count; ++i) levels.AllLevels.push_back("Level" + std::to_string(i));
    levels.LevelRepeatStartIndex = repeatStart;
    return levels;
}

TEST(LevelsConfigurationTest, PlaysEveryLevelThenRepeatsFromTheStartIndex) {
    struct Case {
        int count, repeatStart, progress, index;
    };
    // With 10 levels and a start of 3 the loop has 10 - 3 = 7 levels, so progress 17 gives 3 + (17
    // - 10) % 7 = 3.
    const Case cases[] = {
        {10, 3, 0, 0},  {10, 3, 9, 9}, {10, 3, 10, 3}, {10, 3, 11, 4}, {10, 3, 16, 9},
        {10, 3, 17, 3}, {5, 0, 7, 2},  {5, 4, 7, 4},   {5, 4, 5, 4},   {1, 0, 100, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Levels(c.count, c.repeatStart).GetReapitingLevel(c.progress), "Level" + std::to_string(c.index))
            << c.count << " levels from " << c.repeatStart << ", progress " << c.progress;
    }
}

TEST(LevelsConfigurationTest, RefusesProgressWithNoLevelToGive) {
    EXPECT_THROW(Levels(5, 0).GetReapitingLevel(-1), std::out_of_range);
    EXPECT_THROW(Levels(0, 0).GetReapitingLevel(0), std::out_of_range);
    // A start index equal to the count leaves nothing to repeat, so only progress past the list
    // throws.
    EXPECT_THROW(Levels(5, 5).GetReapitingLevel(5), std::out_of_range);
    EXPECT_EQ(Levels(5, 5).GetReapitingLevel(4), "Level4");
}

}  // namespace
