#include "app/simulate/TapTrial.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "game/flow/GameManager.h"
#include "game/play/TapManager.h"

namespace chainup::simulate {

namespace {

struct TrialReport {
    bool played = false;
    TapOutcome outcome;
};

[[noreturn]] void PlayInCopy(GameSession& session, const GameMeasures& measures, const Cell& cell, int out) {
    TrialReport report;
    try {
        const Measures before = measures.Current();
        session.Tap(cell.column, cell.row);
        session.Settle();
        const Measures after = measures.Current();
        report.outcome.merges = after.merges - before.merges;
        report.outcome.scoreGain = after.score - before.score;
        report.outcome.tapsLeft = game::TapManager::instance()->TapsLeft();
        report.outcome.lost = game::GameManager::instance()->GameState() == game::GameState::GameOverLose;
        report.played = true;
    } catch (...) {
        report.played = false;
    }
    const bool sent = ::write(out, &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    // No destructors, no atexit, no stdio flush: the copy shares the original's buffers and files.
    ::_exit(sent && report.played ? 0 : 1);
}

TapOutcome TryTap(GameSession& session, const GameMeasures& measures, const Cell& cell) {
    int fds[2];
    if (::pipe(fds) != 0) throw SessionError("cannot open a pipe to try a tap");
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        throw SessionError("cannot fork to try a tap");
    }
    if (pid == 0) {
        ::close(fds[0]);
        PlayInCopy(session, measures, cell, fds[1]);
    }
    ::close(fds[1]);
    TrialReport report;
    ssize_t got = 0;
    do got = ::read(fds[0], &report, sizeof report);
    while (got < 0 && errno == EINTR);
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (got != static_cast<ssize_t>(sizeof report) || !report.played)
        throw SessionError("a tried tap at (" + std::to_string(cell.column) + ", " + std::to_string(cell.row) +
                           ") failed in its copy of the game");
    return report.outcome;
}

}  // namespace

std::vector<TapOutcome> TryEachTap(GameSession& session, const GameMeasures& measures, const std::vector<Cell>& cells) {
    std::vector<TapOutcome> outcomes;
    outcomes.reserve(cells.size());
    for (const Cell& cell : cells) outcomes.push_back(TryTap(session, measures, cell));
    return outcomes;
}

}  // namespace chainup::simulate
