#pragma once
// Listens to the game's events and keeps them as readable lines ("OnTapUpdate 4"), in the
// order they were published, for tests that check what happened and in which order.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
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

    void OnClick(const engine::RaycastHit& hit);
    void OnTapUpdate(int taps);
    void OnGridUpdate(game::GridNode* node, int taps);
    void DisableInput();
    void EnableInput();
    void OnMergeComplete(int merges, engine::Vector3 position);
    void OnCombo(int size, engine::Vector3 position);
    void OnEndSequence();
    void OnScoreChanged(int score, int best);
    void OnNewBiggestNumber(int number, bool newHighest);
    void PreGameStateChange(game::GameState state, game::GameState previous);
    void PostGameStateChange(game::GameState state, game::GameState previous);
    void OnFirstTutorialDone();
    void OnSecondTutorialDone();
};

}  // namespace testing_support
