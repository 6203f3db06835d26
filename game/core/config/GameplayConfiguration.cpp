/*
 * Reads the gameplay tuning, with every field read unconditionally, and offers a tool that deletes
 * the player's save file.
 */
#include "game/core/config/GameplayConfiguration.h"

#include <filesystem>

#include "engine/storage/FileStore.h"
#include "engine/storage/Log.h"
#include "game/core/PlayerProgressHelper.h"

namespace game {

GameplayConfiguration GameplayConfiguration::FromAsset(const engine::SettingsAsset& asset) {
    GameplayConfiguration config;
    config.PreloadLevelOnStartup = asset.ReadBool("PreloadLevelOnStartup");
    // At the lowest value, 1, two tiles are enough to merge; at 3 it takes four. Whether such a
    // group fits the board is checked in Configuration::LoadAll, since the size lives in another
    // asset.
    config.NumberToMerge = asset.ReadInt("NumberToMerge", 1, kMaxNumberToMerge);
    config.MergeTime = ReadTime(asset, "MergeTime");
    config.MergeSpeedCurve = asset.ReadCurve("MergeSpeedCurve");
    config.InnerSlideTime = ReadTime(asset, "InnerSlideTime");
    config.OuterSlideTime = ReadTime(asset, "OuterSlideTime");
    config.MaxNumberSpawnSubtractor = asset.ReadInt("MaxNumberSpawnSubtractor", 0, kMaxSpawnSubtractor);
    config.ShakeRefusedTaps = asset.ReadBool("ShakeRefusedTaps");
    return config;
}

void GameplayConfiguration::ClearAllGameFiles() {
    const std::string path = PlayerProgressHelper::SaveFilePath();
    try {
        // A failed deletion is logged and not passed on, so the caller cannot tell it from
        // success.
        engine::FileStore::Delete(path);
        engine::Log::Info("All data cleared!");
    } catch (const std::filesystem::filesystem_error& error) {
        engine::Log::Error("Cannot delete the save file " + path + ": " + error.code().message());
    }
}

}  // namespace game
