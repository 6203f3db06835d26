#include "engine/backends/PrivatePipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {

// Moves `fd` above the standard streams; -1 when no descriptor is left (`fd` is closed then too).
int AboveStandardStreams(int fd) {
    if (fd > STDERR_FILENO) return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int error = errno;
    ::close(fd);
    errno = error;
    return moved;
}

}  // namespace

bool OpenPrivatePipe(int (&ends)[2], int flags) {
    if (::pipe2(ends, flags | O_CLOEXEC) != 0) return false;
    ends[0] = AboveStandardStreams(ends[0]);
    ends[1] = AboveStandardStreams(ends[1]);
    if (ends[0] >= 0 && ends[1] >= 0) return true;
    const int error = errno;
    for (const int end : ends)
        if (end >= 0) ::close(end);
    errno = error;
    return false;
}

}  // namespace engine
