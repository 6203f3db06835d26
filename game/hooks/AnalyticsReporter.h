#pragma once
// Reports to the analytics service when a game starts (every entry into Gameplay) and when it
// ends (won or lost), with the score and the level number; after the end, what the game was
// (GameSummary.h), counted from the frame before Gameplay.
#include "game/core/Events.h"
#include "game/core/GameState.h"
#include "game/core/SingletonBehaviour.h"
#include "game/hooks/GameSummary.h"

namespace game {

class AnalyticsReporter : public SingletonBehaviour<AnalyticsReporter> {
public:
    void OnGameStateChange(const event::GameStateChanged& change);
    float GetLevelScore() const;
    // An accepted tap of the running game.
    void TapTaken() { ++summary.taps; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartSummary();
    void ReportFinished(bool levelComplete);

    GameSummary summary;
    double startTime = 0;
    // From PreGameplay to the game's end: a load that loses at once (a saved budget of 0) is no game.
    bool playing = false;
};

}  // namespace game
