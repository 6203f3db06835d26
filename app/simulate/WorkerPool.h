#pragma once
// Plays games in worker processes. A game on the rules model shares nothing, but the settings it
// reads are process-wide singletons, loaded per run of settings, so a worker is a process: worker
// k of J plays the games at positions k, k + J, ... of the list and sends each row back over its
// pipe as a line, after the lines of its trace when it keeps one.
// The rows come back ordered by game index, so the result does not depend on J.
#include <functional>
#include <vector>

#include "app/simulate/GameRow.h"
#include "app/simulate/TapTrace.h"

namespace chainup::simulate {

// A game or a worker that failed; the message is the worker's.
struct WorkerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlayedGame {
    GameRow row;
    std::vector<TapRecord> taps;  // empty unless traced
};

using PlayOne = std::function<PlayedGame(int index)>;
using OnRow = std::function<void(std::size_t done)>;

std::vector<PlayedGame> PlayInWorkers(const std::vector<int>& indexes, int jobs, const PlayOne& play,
                                      const OnRow& onRow = {});

}  // namespace chainup::simulate
