/*
 * Starts one Xvfb child for the whole process and learns its display number through a pipe. The
 * parent waits in the constructor until the child reports or exits.
 */
#include "tests/support/XvfbServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

const XvfbServer& XvfbServer::Shared() {
    static const XvfbServer kServer;
    return kServer;
}

// Xvfb writes its display number on descriptor 3 once it accepts clients.
XvfbServer::XvfbServer() {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(ready[1], 3);  // dup2 clears close-on-exec
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 2);
        ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr);
        ::_exit(127);
    }
    ::close(ready[1]);
    char number[16] = {};
    // If the child cannot exec, its exit closes the last write end and read returns 0 instead of
    // blocking.
    const ssize_t got = pid_ > 0 ? ::read(ready[0], number, sizeof number - 1) : -1;
    ::close(ready[0]);
    // Drops the trailing newline: "99\n" is 3 bytes and gives ":99".
    if (got > 1) display_ = ":" + std::string(number, static_cast<std::size_t>(got - 1));
}

XvfbServer::~XvfbServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

}  // namespace testing_support
