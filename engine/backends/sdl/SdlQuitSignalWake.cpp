#include "engine/backends/sdl/SdlQuitSignalWake.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/backends/QuitSignals.h"

namespace engine {

namespace {

// Standard input, output and error stay the process's: a pipe end given one of them moves up.
int AboveStandardStreams(int fd) {
    if (fd > STDERR_FILENO) return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int error = errno;
    ::close(fd);
    if (moved < 0) throw std::system_error(error, std::generic_category(), "fcntl");
    return moved;
}

}  // namespace

SdlQuitSignalWake::SdlQuitSignalWake() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
    stopRead_ = AboveStandardStreams(ends[0]);
    stopWrite_ = AboveStandardStreams(ends[1]);
    thread_ = std::thread([stop = stopRead_] {
        try {
            if (QuitSignals::WaitReadable(stop)) return;  // the destructor's byte came first
        } catch (const std::system_error&) {
            return;  // no wait to be had: the polling event waits still see the signal
        }
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
}

SdlQuitSignalWake::~SdlQuitSignalWake() {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(stopWrite_, &byte, 1);
    thread_.join();
    ::close(stopWrite_);
    ::close(stopRead_);
}

}  // namespace engine
