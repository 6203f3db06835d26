/*
 * Plays games in child processes and gathers their results in the parent. Each worker writes lines
 * to its output: the taps of a game, then its row, or an error. ReadWorkers polls all the outputs
 * at once, and TakeLines cuts the bytes into lines and rebuilds the games. PlayInWorkers starts
 * the workers, reads until they are done, and only then waits for their exits and sorts the games.
 */
#include "app/simulate/WorkerPool.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/backends/ChildProcess.h"

namespace chainup::simulate {

namespace {

struct Worker {
    engine::ChildProcess process;
    std::string pending;          // bytes read, not yet a whole line
    std::vector<TapRecord> taps;  // the trace of the game whose row comes next
};

// A line with neither prefix is read as a game's row, so no row may begin with one of them.
constexpr std::string_view kTapPrefix = "tap ";
constexpr std::string_view kErrorPrefix = "error ";

// The worker's side: its exit code.
int RunWorker(const std::vector<int>& indexes, std::size_t first, int jobs, const PlayOne& play, int out) {
    try {
        // Workers step through the list in strides: with 7 games and 3 jobs, the first plays
        // positions 0, 3 and 6, the second 1 and 4, the third 2 and 5. No position is played twice
        // or left out.
        for (std::size_t i = first; i < indexes.size(); i += static_cast<std::size_t>(jobs)) {
            const PlayedGame game = play(indexes[i]);
            std::string lines;
            for (const TapRecord& tap : game.taps) ((lines += kTapPrefix) += FormatTap(tap)) += '\n';
            // The row goes last, because the parent gives the taps it has collected to the next
            // row it sees.
            if (!engine::WriteAll(out, lines + FormatRow(game.row) + "\n")) return 1;
        }
    } catch (const std::exception& error) {
        engine::WriteAll(out, std::string(kErrorPrefix) + error.what() + "\n");
        return 1;
    }
    return 0;
}

Worker StartWorker(const std::vector<int>& indexes, std::size_t first, int jobs, const PlayOne& play) {
    try {
        return {engine::ChildProcess([&](int out) { return RunWorker(indexes, first, jobs, play, out); }), {}, {}};
    } catch (const std::system_error& error) {
        throw WorkerError(std::string("cannot start a worker process: ") + error.what());
    }
}

// Takes the whole lines out of the worker's pending bytes.
void TakeLines(Worker& worker, std::vector<PlayedGame>& games, std::string& failure) {
    // A read can end in the middle of a line; that rest stays pending until its newline arrives.
    for (auto end = worker.pending.find('\n'); end != std::string::npos; end = worker.pending.find('\n')) {
        const std::string line = worker.pending.substr(0, end);
        worker.pending.erase(0, end + 1);
        if (line.starts_with(kErrorPrefix)) failure = line.substr(kErrorPrefix.size());
        else if (line.starts_with(kTapPrefix)) worker.taps.push_back(ParseTap(line.substr(kTapPrefix.size())));
        else {
            games.push_back({ParseRow(line), std::move(worker.taps)});
            // A moved-from vector has no specified content, so it is emptied before the next
            // game's taps.
            worker.taps.clear();
        }
    }
}

// Reads the workers' lines until every output has ended or a game has failed; `onRow` hears
// of each new row.
void ReadWorkers(std::vector<Worker>& workers, std::vector<PlayedGame>& rows, std::string& failure,
                 const OnRow& onRow) {
    std::vector<pollfd> polls;
    for (;;) {
        polls.clear();
        // A negative descriptor marks an output that is no longer read; the list is rebuilt each
        // round to drop it.
        for (const Worker& worker : workers)
            if (worker.process.output() >= 0) polls.push_back({worker.process.output(), POLLIN, 0});
        if (polls.empty() || !failure.empty()) return;
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            // A signal interrupted the wait, which is no failure.
            if (errno == EINTR) continue;
            throw WorkerError("cannot wait for the workers");
        }
        for (const pollfd& polled : polls) {
            // Any event counts, not just POLLIN: poll also reports a hang-up, and ignoring that
            // would make this loop spin.
            if (polled.revents == 0) continue;
            Worker& worker = *std::find_if(workers.begin(), workers.end(),
                                           [&](const Worker& w) { return w.process.output() == polled.fd; });
            if (!worker.process.ReadSome(worker.pending)) continue;
            const std::size_t before = rows.size();
            TakeLines(worker, rows, failure);
            // Passes the total so far; several rows in one read make one call.
            if (onRow && rows.size() != before) onRow(rows.size());
        }
    }
}

}  // namespace

// A failure ends the function with the workers still running: their ChildProcess kills and
// reaps them.
std::vector<PlayedGame> PlayInWorkers(const std::vector<int>& indexes, int jobs, const PlayOne& play,
                                      const OnRow& onRow) {
    // No more workers than games. An empty list still gives 1 here, but the loop below then starts
    // none.
    jobs = std::max(1, std::min<int>(jobs, static_cast<int>(indexes.size())));
    std::vector<Worker> workers;
    workers.reserve(static_cast<std::size_t>(jobs));
    for (int k = 0; k < jobs && !indexes.empty(); ++k)
        workers.push_back(StartWorker(indexes, static_cast<std::size_t>(k), jobs, play));
    std::vector<PlayedGame> rows;
    std::string failure;
    ReadWorkers(workers, rows, failure, onRow);
    if (!failure.empty()) throw WorkerError(failure);
    std::string ending = "stopped";
    for (Worker& worker : workers) {
        // Every worker is waited for, and the last unsuccessful ending is the one reported, if
        // games are missing.
        const engine::ChildEnding end = worker.process.Wait();
        if (!end.Succeeded()) ending = end.Describe();
    }
    if (rows.size() != indexes.size())
        throw WorkerError("a worker " + ending + " after " + std::to_string(rows.size()) + " of " +
                          std::to_string(indexes.size()) + " games");
    // Rows arrive as the workers finish them; sorting by game index makes the order independent of
    // timing and of the number of jobs.
    std::sort(rows.begin(), rows.end(),
              [](const PlayedGame& a, const PlayedGame& b) { return a.row.index < b.row.index; });
    return rows;
}

}  // namespace chainup::simulate
