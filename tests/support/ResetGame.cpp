/*
 * Resets the platform before the game's own statics, so settings forgotten here are next read from
 * the resources root that ResetPlatform has just set.
 */
#include "tests/support/ResetGame.h"

#include "game/core/config/Configuration.h"
#include "game/flow/ScoreManager.h"
#include "game/ui/looks/LookPainter.h"

namespace testing_support {

void ResetGame(const std::string& dataFolder, std::uint64_t seed) {
    ResetPlatform(dataFolder, seed);
    game::Configuration::ResetAll();
    game::ScoreManager::ResetScore();
    game::ScoreManager::ResetBestScore();
    game::LookPainter::Forget();
}

}  // namespace testing_support
