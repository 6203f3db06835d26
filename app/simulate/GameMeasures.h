#pragma once
// What one simulated game did, gathered from the game's own events while it plays: accepted taps
// (OnGridUpdate), merges (OnCombo), chains and the stars they launch (OnMergeComplete), removals
// of the tiles grown too small (OnMergeComplete with 0) and new highest numbers
// (OnNewBiggestNumber) and the score (OnScoreChanged). Subscribes while it lives; it must go before the session's scene
// does.
#include "engine/math/Vector3.h"
#include "game/core/Events.h"

namespace game {
class GridNode;
}

namespace chainup::simulate {

struct Measures {
    int taps = 0;
    int score = 0;
    int bestNumber = 0;
    int merges = 0;
    int longestChain = 0;
    int eliminations = 0;
    int stars = 0;
    bool hitMaxTaps = false;
    bool operator==(const Measures&) const = default;
};

class GameMeasures {
public:
    // The board's highest number when play starts.
    explicit GameMeasures(int startingBest);
    ~GameMeasures();
    GameMeasures(const GameMeasures&) = delete;
    GameMeasures& operator=(const GameMeasures&) = delete;

    // The counts so far.
    Measures Current() const;
    void MarkHitMaxTaps() { measures_.hitMaxTaps = true; }

private:
    void OnGridUpdate(const game::event::TapAccepted& tap);
    void OnCombo(const game::event::Combo& combo);
    void OnMergeComplete(const game::event::ChainComplete& chain);
    void OnNewBiggestNumber(const game::event::NewBiggestNumber& biggest);
    void OnScoreChanged(const game::event::ScoreChanged& changed);

    Measures measures_;
};

}  // namespace chainup::simulate
