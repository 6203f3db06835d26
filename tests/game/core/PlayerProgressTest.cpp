/*
 * Checks the arithmetic and the comparison of a progress record, each test starting from a
 * default-constructed one. The interface counts levels from one while the stored Level starts at
 * zero, coins stay between 0 and INT_MAX, and equality looks through the board pointer at what it
 * holds.
 */
#include "game/core/PlayerProgress.h"

#include <climits>
#include <gtest/gtest.h>

using game::PlayerProgress;

namespace {

TEST(PlayerProgressTest, ANewRecordIsOnLevelOneOfTheInterface) {
    PlayerProgress progress;
    EXPECT_EQ(progress.GUILevel(), 1);
    EXPECT_EQ(progress.NextGUILevel(), 2);
    progress.Level = 4;
    EXPECT_EQ(progress.GUILevel(), 5);
    EXPECT_EQ(progress.NextGUILevel(), 6);
}

TEST(PlayerProgressTest, SpendingStopsAtZeroAndAddingHasNoBoundButTheInts) {
    PlayerProgress progress;
    progress.currency = 4;
    progress.SpendCoins(10);
    EXPECT_EQ(progress.currency, 0);
    progress.AddCoins(3);
    EXPECT_EQ(progress.currency, 3);
    // The record holds 3 coins here, so a plain sum would overflow the int; it has to stop at
    // INT_MAX instead.
    progress.AddCoins(INT_MAX);
    EXPECT_EQ(progress.currency, INT_MAX);
    // Spending a negative amount gains coins, and INT_MIN cannot even be negated in an int, so
    // this must clamp at the top as well.
    progress.SpendCoins(INT_MIN);
    EXPECT_EQ(progress.currency, INT_MAX);
    progress.SpendCoins(INT_MAX);
    EXPECT_EQ(progress.currency, 0);
}

TEST(PlayerProgressTest, FillDataTakesTheQuitTime) {
    PlayerProgress progress;
    progress.appQuitTime = 1063995150.5;
    progress.FillData();
    EXPECT_EQ(progress.appQuitDateTime, 1063995150.5);
}

TEST(PlayerProgressTest, RecordsCompareBoardsByContent) {
    PlayerProgress a, b;
    a.gameData = std::make_shared<game::GameData>(3);
    EXPECT_NE(a, b);
    // A second, separate board with the same content: comparing the pointers would call the
    // records different.
    b.gameData = std::make_shared<game::GameData>(3);
    EXPECT_EQ(a, b);
    b.gameData->Tiles.emplace_back(engine::Vector3{1, 2, 0}, 4);
    EXPECT_NE(a, b);
}

}  // namespace
