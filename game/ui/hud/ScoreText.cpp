/*
 * Keeps a text label at the score, or at the best score with isBest. On a change to Gameplay
 * LoadScore fetches both numbers from ScoreManager, while a score message brings them as
 * arguments. Both routes end in UpdateScore, which needs the label found in Awake.
 */
#include "game/ui/hud/ScoreText.h"

#include "engine/render/TextLabel.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/play/ScoreManager.h"
#include "game/ui/RequiredComponent.h"
#include "game/ui/hud/TextFormat.h"

namespace game {

void ScoreText::Awake() { text = &RequiredComponent<engine::TextLabel>(*this, "ScoreText", "a text label"); }

void ScoreText::OnEnable() {
    EventBus::Subscribe(Message::PostGameStateChange, this, &ScoreText::LoadScore);
    EventBus::Subscribe(Message::OnScoreChanged, this, &ScoreText::UpdateScore);
}

void ScoreText::OnDisable() {
    EventBus::Unsubscribe(Message::PostGameStateChange, this, &ScoreText::LoadScore);
    EventBus::Unsubscribe(Message::OnScoreChanged, this, &ScoreText::UpdateScore);
}

void ScoreText::LoadScore(GameState currState, GameState /*preState*/) {
    // Fills the label at once, without waiting for the first change of score.
    if (currState == GameState::Gameplay) UpdateScore(ScoreManager::Score(), ScoreManager::BestScore());
}

void ScoreText::UpdateScore(int score, int bestScore) {
    text->text = isBest ? FormatNumber(BestFormat, bestScore) : FormatNumber(ScoreFormat, score);
}

}  // namespace game
