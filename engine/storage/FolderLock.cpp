/*
 * Settles the lock's state once, in the constructor, with a single non-blocking try; the open
 * descriptor then carries the lock until the destructor closes it.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = folder + "/" + kFileName;
    // O_CLOEXEC matters for the lock: a program started by exec would otherwise inherit the
    // descriptor and could keep the folder locked after this process ends.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
    if (fd_ < 0) {
        reason_ = path + ": " + std::generic_category().message(errno);
        return;
    }
    int result = 0;
    do result = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::HeldByAnother;
    } else {
        reason_ = path + ": " + std::generic_category().message(errno);
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
