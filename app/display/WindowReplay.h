#pragma once
// A replay in the game's window: the recorded taps, each played once the board has settled and a
// short pause has let the designer see it, as a touch at the cell's centre. The game runs as a
// player's would, on the real clock, and says each tap on standard output ("window: tap C R",
// then "window: done" once the last has settled); the window stays open until it is closed.
// Nothing is written to the player's data: the replay's saves stay in memory.
#include <functional>
#include <vector>

#include "app/simulate/Policy.h"

namespace chainup {

// `prepare` readies the saves and the generator before the scene is built. The exit code is the
// game's: 1 when there is no display to open the window on.
int PlayTapsInWindow(const std::vector<simulate::Cell>& taps, const std::function<void()>& prepare);

}  // namespace chainup
