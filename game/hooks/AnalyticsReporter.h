#pragma once
// Reports to the analytics service when a game starts (every entry into Gameplay) and when it
// ends (won or lost), with the score and the level number.
#include "game/core/Events.h"
#include "game/core/GameState.h"
#include "game/core/SingletonBehaviour.h"

namespace game {

class AnalyticsReporter : public SingletonBehaviour<AnalyticsReporter> {
public:
    void OnGameStateChange(const event::GameStateChanged& change);
    float GetLevelScore() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReportFinished(bool levelComplete) const;
};

}  // namespace game
