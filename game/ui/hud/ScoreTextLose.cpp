/*
 * Writes the score or best score to its label when a game ends, won or lost. LoadScore ignores
 * other states and reads both numbers from ScoreManager at that moment; UpdateScore formats the
 * one isBest picks.
 */
#include "game/ui/hud/ScoreTextLose.h"

#include "engine/render/TextLabel.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/play/ScoreManager.h"
#include "game/ui/RequiredComponent.h"
#include "game/ui/hud/TextFormat.h"

namespace game {

void ScoreTextLose::Awake() { text = &RequiredComponent<engine::TextLabel>(*this, "ScoreTextLose", "a text label"); }

// Score changes are not subscribed to, since a reset would then overwrite the final score.
void ScoreTextLose::OnEnable() { EventBus::Subscribe(Message::PostGameStateChange, this, &ScoreTextLose::LoadScore); }

void ScoreTextLose::OnDisable() {
    EventBus::Unsubscribe(Message::PostGameStateChange, this, &ScoreTextLose::LoadScore);
}

void ScoreTextLose::LoadScore(GameState currState, GameState /*preState*/) {
    if (currState == GameState::GameOverWin || currState == GameState::GameOverLose)
        UpdateScore(ScoreManager::Score(), ScoreManager::BestScore());
}

void ScoreTextLose::UpdateScore(int score, int bestScore) {
    text->text = isBest ? FormatNumber(BestFormat, bestScore) : FormatNumber(ScoreFormat, score);
}

}  // namespace game
