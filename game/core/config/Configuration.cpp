/*
 * Loads or drops all the settings kinds together and checks the one rule that spans two assets.
 * Each kind caches itself on its first instance() call, so LoadAll works by touching them in turn,
 * and an error thrown by one leaves those before it loaded.
 */
#include "game/core/config/Configuration.h"

#include <string>

#include "game/core/config/AssetsConfiguration.h"
#include "game/core/config/AudioConfiguration.h"
#include "game/core/config/EditorConfiguration.h"
#include "game/core/config/GUIConfiguration.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/core/config/LevelsConfiguration.h"

namespace game {

namespace {

// A group that must be larger than NumberToMerge has to fit on the board, or nothing ever merges.
void CheckMergesFitTheBoard() {
    const LevelsConfiguration& levels = *LevelsConfiguration::instance();
    const int cells = levels.Width * levels.Height;
    // A merge needs more than NumberToMerge tiles: with 3, a 2 x 2 board passes (3 < 4), while a 1
    // x 3 board is refused (3 < 3 is false).
    if (GameplayConfiguration::instance()->NumberToMerge < cells) return;
    throw engine::SettingsError::InField(GameplayConfiguration::FilePath(), "NumberToMerge",
                                         "expected an integer below the board's " + std::to_string(cells) +
                                             " cells (Width x Height in " + LevelsConfiguration::FilePath() + ")");
}

}  // namespace

float Configuration::ReadTime(const engine::SettingsAsset& asset, std::string_view field) {
    return asset.ReadFloat(field, 0, kMaxTime);
}

void Configuration::LoadAll() {
    // A new kind has to be added here and in ResetAll, or its faults surface at first use and its
    // old values survive a reset.
    GameplayConfiguration::instance();
    LevelsConfiguration::instance();
    AssetsConfiguration::instance();
    GUIConfiguration::instance();
    AudioConfiguration::instance();
    EditorConfiguration::instance();
    CheckMergesFitTheBoard();
}

void Configuration::ResetAll() {
    // Drops the cache's share only; code that copied the shared pointer keeps the old settings.
    GameplayConfiguration::SetInstance(nullptr);
    LevelsConfiguration::SetInstance(nullptr);
    AssetsConfiguration::SetInstance(nullptr);
    GUIConfiguration::SetInstance(nullptr);
    AudioConfiguration::SetInstance(nullptr);
    EditorConfiguration::SetInstance(nullptr);
}

}  // namespace game
