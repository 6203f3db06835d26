#include "game/hooks/AnalyticsReporter.h"

#include <string>
#include <utility>

#include "engine/services/Analytics.h"
#include "engine/time/Time.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/flow/GameManager.h"

namespace game {

void AnalyticsReporter::OnEnable() { EventBus::Subscribe<&AnalyticsReporter::OnGameStateChange>(this); }

void AnalyticsReporter::OnDisable() { EventBus::Unsubscribe<&AnalyticsReporter::OnGameStateChange>(this); }

void AnalyticsReporter::OnGameStateChange(const event::GameStateChanged& change) {
    switch (change.state) {
        // Play opens a frame before Gameplay: a tap in that frame is the game's.
        case GameState::PreGameplay: StartSummary(); break;
        case GameState::Gameplay: engine::Analytics::Current()->GameStarted(std::nullopt); break;
        case GameState::GameOverWin: ReportFinished(true); break;
        case GameState::GameOverLose: ReportFinished(false); break;
        default: break;
    }
}

float AnalyticsReporter::GetLevelScore() const { return static_cast<float>(GameManager::instance()->Progress.score); }

void AnalyticsReporter::StartSummary() {
    summary = GameSummary{};
    summary.resumed = GameManager::instance()->LevelRestored();
    startTime = engine::Time::time();
    playing = true;
}

void AnalyticsReporter::ReportFinished(bool levelComplete) {
    const GameManager& manager = *GameManager::instance();
    engine::Analytics::Current()->GameFinished(levelComplete, GetLevelScore(), std::to_string(manager.Progress.Level),
                                               {});
    if (!std::exchange(playing, false)) return;
    summary.score = manager.Progress.score;
    summary.bestNumber = manager.Rules().board().Highest();
    summary.seconds = engine::Time::time() - startTime;
    engine::Analytics::Current()->Report(GameSummary::kEvent, summary.Fields());
}

}  // namespace game
