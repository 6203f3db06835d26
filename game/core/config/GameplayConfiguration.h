#pragma once
// Merge, slide and spawn tuning, read by the managers at their creation.
#include <string_view>

#include "engine/math/AnimationCurve.h"
#include "game/core/config/ConfigurationKind.h"

namespace game {

class GameplayConfiguration : public ConfigurationKind<GameplayConfiguration> {
public:
    static constexpr std::string_view kAssetName = "Gameplay";  // _Configuration/Gameplay.json

    // The tutorial's first board merges a group of four on a 2 x 2 board.
    static constexpr int kMaxNumberToMerge = 3;
    // Below 0 a refill could drop numbers above the highest in play, and each merge of them would
    // raise the range again; above the highest numbers a game reaches it changes nothing.
    static constexpr int kMaxSpawnSubtractor = 64;

    // Base
    bool PreloadLevelOnStartup = false;

    // Merge Settings
    int NumberToMerge = 0;                   // a group merges when it is larger than this; below the board's cells
    float MergeTime = 0;                     // seconds
    engine::AnimationCurve MergeSpeedCurve;  // normalised time to progress

    // Slide Settings
    float InnerSlideTime = 0;  // seconds per cell
    float OuterSlideTime = 0;  // seconds

    // SpawnSettings
    int MaxNumberSpawnSubtractor = 0;

    // Feedback
    bool ShakeRefusedTaps = true;  // a refused tap shakes its tile

    static GameplayConfiguration FromAsset(const engine::SettingsAsset& asset);

    // Deletes the save file, wiping the player's progress; a designer's tool.
    static void ClearAllGameFiles();
};

}  // namespace game
