#include "engine/backends/QuitSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/backends/PrivatePipe.h"

namespace engine {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t received = 0;
// A pipe the handler writes a byte into, so that a wait wakes whichever thread took the signal
// and whenever it came: before the wait began, the byte is already there.
volatile std::sig_atomic_t wakeWrite = -1;
int wakeRead = -1;
int depth = 0;
struct sigaction previousActions[std::size(kQuitSignals)];

extern "C" void OnQuitSignal(int) {
    const int savedErrno = errno;
    received = 1;
    if (wakeWrite >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(wakeWrite, &byte, 1);  // a full pipe is already awake
    }
    errno = savedErrno;
}

// Without a pipe (no descriptor left) a wait still ends when the signal interrupts its poll.
// The handlers may come before the standard streams are made safe: the pipe keeps off 0 to 2.
void OpenWakePipe() {
    int ends[2];
    if (!OpenPrivatePipe(ends, O_NONBLOCK)) return;
    wakeRead = ends[0];
    wakeWrite = ends[1];
}

void CloseWakePipe() {
    if (wakeRead < 0) return;
    const int write = wakeWrite;
    wakeWrite = -1;
    ::close(write);
    ::close(wakeRead);
    wakeRead = -1;
}

// The handlers go in before the pipe: a signal in between raises the flag, which every wait reads first.
void Enter() {
    if (depth++ > 0) return;
    received = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    action.sa_flags = SA_RESTART;  // reads and writes elsewhere go on; waits here watch the pipe
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i) sigaction(kQuitSignals[i], &action, &previousActions[i]);
    OpenWakePipe();
}

}  // namespace

QuitSignals::QuitSignals() { Enter(); }

void QuitSignals::KeepUntilExit() {
    static bool kept = false;
    if (!std::exchange(kept, true)) Enter();
}

QuitSignals::~QuitSignals() {
    if (--depth > 0) return;
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i) sigaction(kQuitSignals[i], &previousActions[i], nullptr);
    CloseWakePipe();
}

// Only while handlers are in place: a signal seen by an earlier run says nothing to a later one.
bool QuitSignals::Received() { return depth > 0 && received != 0; }

bool QuitSignals::WaitReadable(int fd) {
    while (!Received()) {
        pollfd watched[] = {{fd, POLLIN, 0}, {wakeRead, POLLIN, 0}};  // a negative fd is skipped
        const int ready = ::poll(watched, std::size(watched), -1);
        if (ready < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "poll");
        if (ready > 0 && watched[0].revents != 0 && !Received()) return true;
    }
    return false;
}

void QuitSignals::Sleep(double seconds) {
    if (Received() || !(seconds > 0)) return;
    pollfd watched[] = {{wakeRead, POLLIN, 0}};
    ::poll(watched, std::size(watched), static_cast<int>(std::ceil(std::min(seconds, 3600.0) * 1000)));
}

}  // namespace engine
