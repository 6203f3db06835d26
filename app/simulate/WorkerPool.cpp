#include "app/simulate/WorkerPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <string_view>

namespace chainup::simulate {

namespace {

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;          // bytes read, not yet a whole line
    std::vector<TapRecord> taps;  // the trace of the game whose row comes next
};

constexpr std::string_view kTapPrefix = "tap ";
constexpr std::string_view kErrorPrefix = "error ";

void WriteAll(int fd, const std::string& text) {
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ::_exit(1);
        sent += static_cast<std::size_t>(n);
    }
}

[[noreturn]] void RunWorker(const std::vector<int>& indexes, std::size_t first, int jobs, const PlayOne& play,
                            int out) {
    int code = 0;
    try {
        for (std::size_t i = first; i < indexes.size(); i += static_cast<std::size_t>(jobs)) {
            const PlayedGame game = play(indexes[i]);
            std::string lines;
            for (const TapRecord& tap : game.taps) ((lines += kTapPrefix) += FormatTap(tap)) += '\n';
            WriteAll(out, lines + FormatRow(game.row) + "\n");
        }
    } catch (const std::exception& error) {
        WriteAll(out, std::string(kErrorPrefix) + error.what() + "\n");
        code = 1;
    }
    ::_exit(code);
}

Worker StartWorker(const std::vector<int>& indexes, std::size_t first, int jobs, const PlayOne& play) {
    int fds[2];
    if (::pipe(fds) != 0) throw WorkerError("cannot open a pipe for a worker");
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        throw WorkerError("cannot start a worker process");
    }
    if (pid == 0) {
        ::close(fds[0]);
        RunWorker(indexes, first, jobs, play, fds[1]);
    }
    ::close(fds[1]);
    return {pid, fds[0], {}};
}

// Takes the whole lines out of the worker's pending bytes.
void TakeLines(Worker& worker, std::vector<PlayedGame>& games, std::string& failure) {
    for (auto end = worker.pending.find('\n'); end != std::string::npos; end = worker.pending.find('\n')) {
        const std::string line = worker.pending.substr(0, end);
        worker.pending.erase(0, end + 1);
        if (line.starts_with(kErrorPrefix)) failure = line.substr(kErrorPrefix.size());
        else if (line.starts_with(kTapPrefix)) worker.taps.push_back(ParseTap(line.substr(kTapPrefix.size())));
        else {
            games.push_back({ParseRow(line), std::move(worker.taps)});
            worker.taps.clear();
        }
    }
}

void StopAll(std::vector<Worker>& workers) {
    for (Worker& worker : workers) {
        if (worker.fd >= 0) ::close(worker.fd);
        if (worker.pid > 0) ::kill(worker.pid, SIGTERM);
    }
    for (Worker& worker : workers)
        if (worker.pid > 0) ::waitpid(worker.pid, nullptr, 0);
}

}  // namespace

std::vector<PlayedGame> PlayInWorkers(const std::vector<int>& indexes, int jobs, const PlayOne& play,
                                      const OnRow& onRow) {
    jobs = std::max(1, std::min<int>(jobs, static_cast<int>(indexes.size())));
    std::vector<Worker> workers;
    std::vector<PlayedGame> rows;
    std::string failure;
    try {
        for (int k = 0; k < jobs && !indexes.empty(); ++k)
            workers.push_back(StartWorker(indexes, static_cast<std::size_t>(k), jobs, play));
        std::size_t open = workers.size();
        while (open > 0 && failure.empty()) {
            std::vector<pollfd> polls;
            for (const Worker& worker : workers)
                if (worker.fd >= 0) polls.push_back({worker.fd, POLLIN, 0});
            if (::poll(polls.data(), polls.size(), -1) < 0) {
                if (errno == EINTR) continue;
                throw WorkerError("cannot wait for the workers");
            }
            for (Worker& worker : workers) {
                const auto polled =
                    std::find_if(polls.begin(), polls.end(), [&](const pollfd& p) { return p.fd == worker.fd; });
                if (worker.fd < 0 || polled == polls.end() || polled->revents == 0) continue;
                char buffer[4096];
                const ssize_t n = ::read(worker.fd, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) {
                    ::close(worker.fd);
                    worker.fd = -1;
                    --open;
                    continue;
                }
                worker.pending.append(buffer, static_cast<std::size_t>(n));
                const std::size_t before = rows.size();
                TakeLines(worker, rows, failure);
                if (onRow && rows.size() != before) onRow(rows.size());
            }
        }
    } catch (...) {
        StopAll(workers);
        throw;
    }
    if (!failure.empty()) {
        StopAll(workers);
        throw WorkerError(failure);
    }
    for (Worker& worker : workers) {
        int status = 0;
        while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
        }
        worker.pid = -1;
    }
    if (rows.size() != indexes.size())
        throw WorkerError("a worker stopped after " + std::to_string(rows.size()) + " of " +
                          std::to_string(indexes.size()) + " games");
    std::sort(rows.begin(), rows.end(),
              [](const PlayedGame& a, const PlayedGame& b) { return a.row.index < b.row.index; });
    return rows;
}

}  // namespace chainup::simulate
