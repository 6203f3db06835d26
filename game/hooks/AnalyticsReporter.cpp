/*
 * Listens for state changes while enabled and turns three of them into analytics calls, taking the
 * score and level from GameManager's progress at that moment.
 */
#include "game/hooks/AnalyticsReporter.h"

#include <string>

#include "engine/services/Analytics.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/flow/GameManager.h"

namespace game {

void AnalyticsReporter::OnEnable() { EventBus::Subscribe<&AnalyticsReporter::OnGameStateChange>(this); }

void AnalyticsReporter::OnDisable() { EventBus::Unsubscribe<&AnalyticsReporter::OnGameStateChange>(this); }

void AnalyticsReporter::OnGameStateChange(const event::GameStateChanged& change) {
    switch (change.state) {
        case GameState::Gameplay: engine::Analytics::Current()->GameStarted(std::nullopt); break;
        // OnLevelWin announces this state before it adds one to Level, so a win on level 5 is
        // reported as 5.
        case GameState::GameOverWin: ReportFinished(true); break;
        // OnLevelLose resets the score after announcing the loss, so the score has to be read
        // during the event.
        case GameState::GameOverLose: ReportFinished(false); break;
        default: break;
    }
}

float AnalyticsReporter::GetLevelScore() const { return static_cast<float>(GameManager::instance()->Progress.score); }

void AnalyticsReporter::ReportFinished(bool levelComplete) const {
    engine::Analytics::Current()->GameFinished(levelComplete, GetLevelScore(),
                                               std::to_string(GameManager::instance()->Progress.Level), {});
}

}  // namespace game
