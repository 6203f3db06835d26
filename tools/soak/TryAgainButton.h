#pragma once
// The lose screen's "Try again", pressed as a player does: a touch down and up on its centre.
#include "app/GameSession.h"

namespace soak {

// False when no such button is open.
bool PressTryAgain(chainup::GameSession& session);

}  // namespace soak
