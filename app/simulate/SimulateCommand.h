#pragma once
// The designers' subcommands (SimulateOptions.h has their command lines). Their exit codes are
// the game's: 0 done, 1 failure, 2 bad command line or input files, 3 broken settings asset.
#include <functional>
#include <string>
#include <vector>

#include "app/SessionDisplay.h"
#include "app/simulate/Policy.h"

namespace chainup::simulate {

// Plays the games, or joins shard outputs, and writes games.csv (games-compare.csv with
// --compare), summary.json and report.html into the output folder.
int RunSimulate(const std::vector<std::string>& arguments);
// Plays recorded taps in the game's window on a scene that `prepare` has readied; returns the
// exit code.
using WindowPlayer = std::function<int(const std::vector<Cell>& taps, const std::function<void()>& prepare)>;

// Plays one game of a run alone, printing it as a runner script (tap, settle) on standard
// output; offscreen, it is drawn by the display `offscreen` makes and saved as a screenshot;
// otherwise the same taps are then played again in the window, for the designer to watch.
int RunReplay(const std::vector<std::string>& arguments, const SessionDisplayMaker& offscreen,
              const WindowPlayer& window);

}  // namespace chainup::simulate
