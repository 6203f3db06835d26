/*
 * Forks with a pipe between the two sides and keeps the parent's half in pid_ and output_, where
 * -1 means reaped or closed. The constructor fills both, the reads drain output_ until it ends,
 * and Wait or Stop reaps the child and puts pid_ back to -1, so a later Stop finds nothing to do.
 * Read before calling Wait: it closes the read end first, and output still unread is lost.
 */
#include "engine/backends/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/backends/PrivatePipe.h"
#include "engine/storage/Log.h"

namespace engine {

namespace {

[[noreturn]] void ThrowErrno(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

// The child's side: it never returns into the parent's code, whatever the body does.
[[noreturn]] void RunChild(const ChildProcess::Body& body, ChildExit exit, int output) {
    int code = ChildProcess::kThrewCode;
    try {
        code = body(output);
    } catch (const std::exception& error) {
        Log::Error(std::string("a child process's work threw: ") + error.what());
    } catch (...) {
        Log::Error("a child process's work threw something that is not an exception");
    }
    // _exit flushes neither std::cout nor stdio, so an Immediate body has to flush what it
    // buffered itself.
    if (exit == ChildExit::Immediate) ::_exit(code);
    std::cout.flush();
    std::exit(code);
}

}  // namespace

std::string ChildEnding::Describe() const {
    if (signal != 0) return "was killed by signal " + std::to_string(signal) + " (" + ::strsignal(signal) + ")";
    if (exitCode != 0) return "exited with " + std::to_string(exitCode);
    return "";
}

ChildProcess::ChildProcess(const Body& body, ChildExit exit) {
    int ends[2];
    if (!OpenPrivatePipe(ends, 0)) ThrowErrno("pipe");
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        // close may overwrite errno, so fork's error is kept for ThrowErrno to report.
        const int error = errno;
        ::close(ends[0]);
        ::close(ends[1]);
        errno = error;
        ThrowErrno("fork");
    }
    if (pid == 0) {
        ::close(ends[0]);
        // Never returns, so what follows runs in the parent only. The parent must drop its own
        // write end there, or its reads would never see the end of the output.
        RunChild(body, exit, ends[1]);
    }
    ::close(ends[1]);
    pid_ = pid;
    output_ = ends[0];
}

ChildProcess::~ChildProcess() { Stop(); }

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), output_(std::exchange(other.output_, -1)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        // Ends the child held so far; overwriting the fields alone would lose its pid and
        // descriptor.
        Stop();
        pid_ = std::exchange(other.pid_, -1);
        output_ = std::exchange(other.output_, -1);
    }
    return *this;
}

bool ChildProcess::ReadSome(std::string& into) {
    if (output_ < 0) return false;
    char buffer[4096];
    ssize_t n = 0;
    do {
        n = ::read(output_, buffer, sizeof buffer);
    } while (n < 0 && errno == EINTR);
    // Zero is the end of the output, a negative count a real error; closing on both makes later
    // calls return false at once.
    if (n <= 0) {
        CloseOutput();
        return false;
    }
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
}

std::string ChildProcess::ReadAll() {
    std::string text;
    while (ReadSome(text)) {
    }
    return text;
}

ChildEnding ChildProcess::Wait() {
    CloseOutput();
    if (pid_ < 0) throw std::logic_error("no child process to wait for");
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0)
        if (errno != EINTR) ThrowErrno("waitpid");
    // Once reaped, the number may go to another process, so Stop must not find it here and kill
    // it.
    pid_ = -1;
    // Death by signal 11 gives {0, 11}, an exit with 23 gives {23, 0}.
    if (WIFSIGNALED(status)) return {0, WTERMSIG(status)};
    return {WEXITSTATUS(status), 0};
}

void ChildProcess::CloseOutput() {
    if (output_ >= 0) ::close(output_);
    output_ = -1;
}

void ChildProcess::Stop() noexcept {
    CloseOutput();
    if (pid_ < 0) return;
    ::kill(pid_, SIGKILL);
    // Retries only an interrupted wait; other failures are dropped, as nothing may be thrown here.
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace engine
