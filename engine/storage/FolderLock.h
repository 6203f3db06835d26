#pragma once
// One copy of the game per data folder. An advisory lock (flock) on a lock file in the folder,
// taken without waiting and held for as long as the object lives. The kernel drops it when the
// process ends, however it ends, so a crash never leaves a stale lock to remove by hand. The
// lock file itself stays: removing it would let two copies lock two different files.
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* kFileName = "chainup.lock";

    enum class State {
        Held,
        HeldByAnother,  // another process holds it: this one must not touch the folder
        Unsupported,    // the lock file cannot be made or the file system has no locks
    };

    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    // The system's reason when Unsupported.
    const std::string& reason() const { return reason_; }

private:
    int fd_ = -1;
    State state_ = State::Unsupported;
    std::string reason_;
};

}  // namespace engine
