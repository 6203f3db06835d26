#include "game/ui/hud/ScoreLabel.h"

#include "engine/render/TextLabel.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/flow/ScoreManager.h"
#include "game/ui/RequiredComponent.h"
#include "game/ui/hud/TextFormat.h"

namespace game {

void ScoreLabel::Awake() { text = &RequiredComponent<engine::TextLabel>(*this, kind.name, "a text label"); }

void ScoreLabel::OnEnable() {
    EventBus::Subscribe(Message::PostGameStateChange, this, &ScoreLabel::LoadScore);
    if (kind.followsScore) EventBus::Subscribe(Message::OnScoreChanged, this, &ScoreLabel::UpdateScore);
}

void ScoreLabel::OnDisable() {
    EventBus::Unsubscribe(Message::PostGameStateChange, this, &ScoreLabel::LoadScore);
    if (kind.followsScore) EventBus::Unsubscribe(Message::OnScoreChanged, this, &ScoreLabel::UpdateScore);
}

void ScoreLabel::LoadScore(GameState currState, GameState /*preState*/) {
    if (kind.fillsIn(currState)) UpdateScore(ScoreManager::Score(), ScoreManager::BestScore());
}

void ScoreLabel::UpdateScore(int score, int bestScore) {
    text->text = isBest ? FormatNumber(kind.bestFormat, bestScore) : FormatNumber(kind.scoreFormat, score);
}

}  // namespace game
