/*
 * Plays the same five taps with saves on disk and then in memory, and expects the same board and
 * the same save bytes from both. The two games share a seed, so a difference can be laid to where
 * the saves are kept. The in-memory game must also leave its data directory empty, even after a
 * kill.
 */
#include "app/GameSession.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/PersistentData.h"
#include "game/core/PlayerProgressHelper.h"
#include "tests/support/GameFixture.h"

using chainup::SaveKeeping;
using testing_support::GameFixture;

namespace {

const std::vector<std::pair<int, int>> kTurns = {{0, 0}, {2, 1}, {4, 3}, {1, 6}, {3, 2}};

struct PlayedGame {
    chainup::Board board;
    std::string save;
};

PlayedGame Play(GameFixture& game) {
    for (const auto& [column, row] : kTurns) {
        game.Tap(column, row);
        game.Settle();
    }
    const std::string path = game::PlayerProgressHelper::SaveFilePath();
    // Read through the store rather than from the disk, so one call serves both ways of keeping
    // saves.
    return {game.CurrentBoard(), engine::PersistentData::Store().ReadAtMost(path, 1 << 20)};
}

TEST(GameSessionTest, SavesKeptInMemoryHoldTheBytesTheDiskWouldAndNothingReachesTheDisk) {
    // Declared outside the block, so the result outlives the first fixture, which is gone before
    // the second starts.
    PlayedGame onDisk;
    {
        GameFixture game({.seed = 7, .tutorialDone = true});
        onDisk = Play(game);
        EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "zubpp"));
    }
    GameFixture game({.seed = 7, .tutorialDone = true, .saves = SaveKeeping::InMemory});
    const PlayedGame inMemory = Play(game);
    EXPECT_TRUE(engine::PersistentData::InMemory());
    EXPECT_EQ(inMemory.board, onDisk.board);
    EXPECT_EQ(inMemory.save, onDisk.save);
    EXPECT_TRUE(std::filesystem::is_empty(game.dataDir()));

    // A later session of the same run finds the board where the last one left it.
    game.Kill();
    EXPECT_EQ(game.CurrentBoard(), inMemory.board);
    EXPECT_TRUE(std::filesystem::is_empty(game.dataDir()));
}

}  // namespace
