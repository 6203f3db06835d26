#pragma once
// What must hold of a running game whatever was tapped, when, and whatever the save file held.
// Each check returns the broken invariants as one line each; none when all hold.
#include <string>
#include <vector>

#include "app/GameSession.h"

namespace soak {

// Nothing waits and input is on: the state a player sees between turns.
bool Settled(chainup::GameSession& session);

// The game can be played or is visibly lost: a known state; once settled in play, a full board
// of numbers from 1 up and at least one tap to spend.
std::vector<std::string> PlayableOrLost(chainup::GameSession& session);

// Add to the above what holds when the save came from the game itself: a budget and a score
// that never go below 0, and a best score that is never below the score.
std::vector<std::string> SoundPlay(chainup::GameSession& session);

}  // namespace soak
