/*
 * Shows the header when the score equals the best score; 0 is ruled out, as it would match a best
 * of 0.
 */
#include "game/ui/hud/NewRecord.h"

#include "engine/scene/GameObject.h"
#include "game/flow/ScoreManager.h"

namespace game {

void NewRecord::Awake() {
    const int score = ScoreManager::Score();
    if (newRecordHeader && score == ScoreManager::BestScore() && score > 0) newRecordHeader->SetActive(true);
}

}  // namespace game
