/*
 * Checks that clearing the game's files removes the player's save from a temporary data folder and
 * may be repeated when nothing is left.
 */
#include "game/core/config/GameplayConfiguration.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "engine/storage/PersistentData.h"
#include "game/core/PlayerProgressHelper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(GameplayConfigurationTest, ClearAllGameFilesDeletesTheSaveFile) {
    testing_support::TempFolder data;
    engine::PersistentData::SetPath(data.Path());
    testing_support::LogCapture log;
    // Reading with no save present is what creates the file, as the next assertion confirms.
    game::PlayerProgressHelper::ReadPlayerProgress();
    ASSERT_TRUE(std::filesystem::exists(game::PlayerProgressHelper::SaveFilePath()));

    game::GameplayConfiguration::ClearAllGameFiles();
    EXPECT_FALSE(std::filesystem::exists(game::PlayerProgressHelper::SaveFilePath()));
    game::GameplayConfiguration::ClearAllGameFiles();  // nothing left to delete
    // One line per call: the second call logs its success too.
    ASSERT_EQ(log.Count(engine::LogLevel::Info), 2);
    EXPECT_EQ(log.Lines().back().message, "All data cleared!");
    engine::PersistentData::Reset();
}

}  // namespace
