#include "game/play/ScoreManager.h"

#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/util/SaturatingMath.h"

namespace game {

int ScoreManager::Score() { return score; }

void ScoreManager::SetScore(int value) {
    score = value;
    if (bestScore < value) bestScore = value;
    EventBus::Publish(event::ScoreChanged{score, bestScore});
}

int ScoreManager::BestScore() { return bestScore; }

void ScoreManager::AddPoints(int points) {
    // A score loaded from a save file may sit near the top of the range.
    SetScore(SaturatingAdd(score, points));
}

void ScoreManager::ResetScore() { SetScore(0); }

void ScoreManager::LoadScores(int storedScore, int storedBest) {
    SetScore(storedScore);
    bestScore = storedBest;
}

void ScoreManager::SendUpdate() { SetScore(score); }

void ScoreManager::ResetBestScore() { bestScore = 0; }

}  // namespace game
