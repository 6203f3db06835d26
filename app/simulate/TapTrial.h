#pragma once
// Plays a candidate tap on an exact copy of the running game and reports what its turn did. The
// copy is a fork() of this process: the scene, the singletons, the saves kept in memory and the
// generator's state all come along as they are, so the candidate's aftermath is the very one the
// game would play, and nothing of it reaches the original. (Saving and reloading the level would
// rebuild the scene, which draws from the generator and restarts the tiles' animations: not the
// same game.)
#include <vector>

#include "app/GameSession.h"
#include "app/simulate/GameMeasures.h"
#include "app/simulate/Policy.h"

namespace chainup::simulate {

struct TapOutcome {
    int merges = 0;
    int scoreGain = 0;
    int tapsLeft = 0;
    bool lost = false;
};

// One outcome per cell, in order. Throws SessionError when a copy cannot be made or fails.
std::vector<TapOutcome> TryEachTap(GameSession& session, const GameMeasures& measures, const std::vector<Cell>& cells);

}  // namespace chainup::simulate
