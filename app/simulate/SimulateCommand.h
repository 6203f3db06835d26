#pragma once
// The designers' subcommands (SimulateOptions.h has their command lines). Their exit codes are
// the game's: 0 done, 1 failure, 2 bad command line or input files, 3 broken settings asset.
#include <string>
#include <vector>

#include "app/SessionDisplay.h"

namespace chainup::simulate {

// Plays the games, or joins shard outputs, and writes games.csv (games-compare.csv with
// --compare), summary.json and report.html into the output folder.
int RunSimulate(const std::vector<std::string>& arguments);
// Plays one game of a run alone, printing it as a runner script (tap, settle) on standard
// output; offscreen, it is drawn by the display `offscreen` makes and saved as a screenshot.
int RunReplay(const std::vector<std::string>& arguments, const SessionDisplayMaker& offscreen);

}  // namespace chainup::simulate
