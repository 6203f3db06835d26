#pragma once
// Listens to the game's events and keeps them as readable lines ("OnTapUpdate 4"), in the
// order they were published, for tests that check what happened and in which order.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/Events.h"
#include "game/core/GameState.h"

namespace game {
class GridNode;
}

namespace testing_support {

class EventLog {
public:
    EventLog();
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    std::vector<std::string> lines;
    // The lines that start with the given event name.
    std::vector<std::string> Only(const std::string& event) const;
    void Clear() { lines.clear(); }

    void OnClick(const game::event::Click& click);
    void OnTapUpdate(const game::event::TapsChanged& taps);
    void OnGridUpdate(const game::event::TapAccepted& tap);
    void DisableInput(const game::event::DisableInput&);
    void EnableInput(const game::event::EnableInput&);
    void OnMergeComplete(const game::event::ChainComplete& chain);
    void OnCombo(const game::event::Combo& combo);
    void OnEndSequence(const game::event::GravitySettled&);
    void OnScoreChanged(const game::event::ScoreChanged& changed);
    void OnNewBiggestNumber(const game::event::NewBiggestNumber& biggest);
    void PreGameStateChange(const game::event::GameStateChanging& change);
    void PostGameStateChange(const game::event::GameStateChanged& change);
    void OnFirstTutorialDone(const game::event::FirstTutorialDone&);
    void OnSecondTutorialDone(const game::event::SecondTutorialDone&);
};

}  // namespace testing_support
