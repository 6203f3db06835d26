/*
 * Gathers the values the rules need from two settings assets, loading either on first use.
 */
#include "game/core/config/RulesSettings.h"

#include "game/core/config/GameplayConfiguration.h"
#include "game/core/config/LevelsConfiguration.h"

namespace game {

rules::Settings RulesSettings() {
    const GameplayConfiguration& gameplay = *GameplayConfiguration::instance();
    const LevelsConfiguration& levels = *LevelsConfiguration::instance();
    // Filled by position, so the order must follow rules::Settings.
    return {levels.Width, levels.Height, gameplay.NumberToMerge, gameplay.MaxNumberSpawnSubtractor};
}

}  // namespace game
