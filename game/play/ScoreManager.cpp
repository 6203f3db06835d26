#include "game/play/ScoreManager.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/util/SaturatingMath.h"

namespace game {

namespace {

using Limits = std::numeric_limits<int>;

int TruncateToInt(float raw) {
    if (std::isnan(raw)) return 0;
    if (raw >= static_cast<float>(Limits::max())) return Limits::max();
    if (raw <= static_cast<float>(Limits::min())) return Limits::min();
    return static_cast<int>(raw);
}

}  // namespace

int ScoreManager::Score() { return score; }

void ScoreManager::SetScore(int value) {
    score = value;
    if (bestScore < value) bestScore = value;
    EventBus::Publish(Message::OnScoreChanged, score, bestScore);
}

int ScoreManager::BestScore() { return bestScore; }

float ScoreManager::ComboMultiplier() { return comboMultiplier; }

void ScoreManager::SetComboMultiplier(float value) { comboMultiplier = value; }

int ScoreManager::AddPoints(int count) {
    const std::int64_t basePoints = std::int64_t{count} * 10;
    const int points = TruncateToInt(comboMultiplier * static_cast<float>(basePoints));
    // A score loaded from a save file may sit near the top of the range.
    SetScore(SaturatingAdd(score, points));
    return points;
}

void ScoreManager::ComboUp() { comboMultiplier += kComboAdd; }

void ScoreManager::ResetCombo() { comboMultiplier = 1.0f; }

void ScoreManager::ResetScore() { SetScore(0); }

void ScoreManager::LoadScores(int storedScore, int storedBest) {
    SetScore(storedScore);
    bestScore = storedBest;
}

void ScoreManager::SendUpdate() { SetScore(score); }

void ScoreManager::ResetBestScore() { bestScore = 0; }

}  // namespace game
