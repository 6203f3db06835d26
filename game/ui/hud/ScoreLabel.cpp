/*
 * Writes the score or best score to a text label by the rules of a Kind. Both routes end in
 * UpdateScore: a change of score calls it directly, and a change of state goes through LoadScore,
 * which wraps the current scores in a ScoreChanged.
 */
#include "game/ui/hud/ScoreLabel.h"

#include "engine/render/TextLabel.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/play/ScoreManager.h"
#include "game/ui/RequiredComponent.h"
#include "game/ui/hud/TextFormat.h"

namespace game {

void ScoreLabel::Awake() { text = &RequiredComponent<engine::TextLabel>(*this, kind.name, "a text label"); }

void ScoreLabel::OnEnable() {
    EventBus::Subscribe<&ScoreLabel::LoadScore>(this);
    if (kind.followsScore) EventBus::Subscribe<&ScoreLabel::UpdateScore>(this);
}

void ScoreLabel::OnDisable() {
    EventBus::Unsubscribe<&ScoreLabel::LoadScore>(this);
    // The same test as in OnEnable, so the two calls stay paired.
    if (kind.followsScore) EventBus::Unsubscribe<&ScoreLabel::UpdateScore>(this);
}

void ScoreLabel::LoadScore(const event::GameStateChanged& change) {
    if (kind.fillsIn(change.state)) UpdateScore(event::ScoreChanged{ScoreManager::Score(), ScoreManager::BestScore()});
}

void ScoreLabel::UpdateScore(const event::ScoreChanged& changed) {
    text->text =
        isBest ? FormatNumber(kind.bestFormat, changed.bestScore) : FormatNumber(kind.scoreFormat, changed.score);
}

}  // namespace game
