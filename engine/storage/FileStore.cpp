#include "engine/storage/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/storage/KeptAside.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowSystemError(const std::string& what, const std::string& path, int error) {
    throw fs::filesystem_error(what, fs::path(path), std::error_code(error, std::generic_category()));
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, so that a failing close can be reported; returns errno or 0.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Returns errno, or 0 once every byte is written: in one write, unless the system takes less.
int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

[[noreturn]] void ThrowTooLarge(const std::string& path) {
    throw fs::filesystem_error("cannot read", fs::path(path), std::make_error_code(std::errc::file_too_large));
}

// Reads at most one byte past `maxBytes`, enough to tell that a file grew past it.
std::string ReadAll(int fd, const std::string& path, std::size_t maxBytes) {
    std::string text;
    char buffer[4096];
    while (true) {
        const std::size_t remaining = maxBytes - std::min(maxBytes, text.size());
        const std::size_t wanted = remaining < sizeof buffer ? remaining + 1 : sizeof buffer;
        const ssize_t count = ::read(fd, buffer, wanted);
        if (count == 0) return text;
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowSystemError("cannot read", path, errno);
        }
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > maxBytes) ThrowTooLarge(path);
    }
}

class FileStoreErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "file store"; }
    std::string message(int) const override { return "not a regular file"; }
};

[[noreturn]] void ThrowNotARegularFile(const std::string& path) {
    throw fs::filesystem_error("cannot open", fs::path(path), FileStore::NotARegularFile());
}

// Refuses anything but a regular file, looked at before opening (so a FIFO without a reader is
// named for what it is) and again on the open descriptor. Opening never waits on a FIFO, nor
// takes a terminal.
FileDescriptor OpenRegularFile(const std::string& path, int flags, struct stat& info) {
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) ThrowNotARegularFile(path);
    FileDescriptor fd(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (fd.get() < 0) ThrowSystemError("cannot open", path, errno);
    if (::fstat(fd.get(), &info) != 0) ThrowSystemError("cannot open", path, errno);
    if (!S_ISREG(info.st_mode)) ThrowNotARegularFile(path);
    return fd;
}

std::string TemporaryPrefix(const std::string& path) { return path + ".tmp-"; }

bool Taken(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

void RemoveAll(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) throw fs::filesystem_error("cannot remove", fs::path(path), error);
}

std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

// Makes a finished rename survive a power cut; a folder that cannot be synced is not an error
// worth failing the write for, since the file itself is complete.
void SyncFolder(const std::string& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

// Where a write to `path` lands when it is a symbolic link: the end of the chain of links that
// starts there (a dangling link names the file to make); none when `path` is no link. Replacing
// the link with a file would leave the file it points to (a synced folder's, say) stale.
std::optional<std::string> LinkTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return std::nullopt;
    constexpr int kMaxLinks = 40;  // the kernel's own limit
    fs::path current = path;
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) return current.string();
        const fs::path target = fs::read_symlink(current, error);
        if (error) ThrowSystemError("cannot follow the link", current.string(), error.value());
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    ThrowSystemError("cannot follow the link", path, ELOOP);
}

// Writes `text` into a new temporary file beside `path` and returns its name.
std::string WriteTemporary(const std::string& path, std::string_view text, bool sync) {
    std::string temporary = TemporaryPrefix(path) + "XXXXXX";
    FileDescriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0) ThrowSystemError("cannot create a temporary file beside", path, errno);
    int error = WriteAll(fd.get(), text);
    if (error == 0 && sync && ::fsync(fd.get()) != 0) error = errno;
    if (error == 0) error = fd.Close();
    if (error != 0) {
        ::unlink(temporary.c_str());
        ThrowSystemError("cannot write", path, error);
    }
    return temporary;
}

}  // namespace

std::error_code FileStore::NotARegularFile() {
    static const FileStoreErrors kCategory;
    return {1, kCategory};
}

std::string FileStore::ReadAtMost(const std::string& path, std::size_t maxBytes) {
    struct stat info {};
    FileDescriptor fd = OpenRegularFile(path, O_RDONLY, info);
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) ThrowTooLarge(path);
    return ReadAll(fd.get(), path, maxBytes);
}

std::optional<std::string> FileStore::ReadText(const std::string& path) {
    try {
        return ReadAtMost(path, std::numeric_limits<std::size_t>::max());
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

bool FileStore::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<FileStore::Stamp> FileStore::StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
    return Stamp{static_cast<std::uintmax_t>(info.st_dev), static_cast<std::uintmax_t>(info.st_ino),
                 static_cast<std::uintmax_t>(info.st_size),
                 static_cast<std::int64_t>(info.st_mtim.tv_sec) * kNanosecondsPerSecond + info.st_mtim.tv_nsec};
}

std::uintmax_t FileStore::SizeOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return S_ISREG(info.st_mode) ? static_cast<std::uintmax_t>(info.st_size) : 0;
    if (errno == ENOENT) return 0;
    ThrowSystemError("cannot look at", path, errno);
}

void FileStore::WriteAtomic(const std::string& path, std::string_view text, Durability durability) {
    const bool sync = durability == Durability::Synced;
    const std::optional<std::string> link = LinkTarget(path);
    const std::string& target = link ? *link : path;
    const std::string temporary = WriteTemporary(target, text, sync);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ThrowSystemError("cannot replace", target, error);
    }
    if (sync) SyncFolder(FolderOf(target));
}

void FileStore::Append(const std::string& path, std::string_view text) {
    struct stat info {};
    FileDescriptor fd = OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, info);
    int error = WriteAll(fd.get(), text);
    if (error != 0) {
        // Cut back what part of the text made it (a disk filling up takes what fits), so that the
        // next text does not run on from half of this one.
        [[maybe_unused]] const int cut = ::ftruncate(fd.get(), info.st_size);
    }
    if (error == 0) error = fd.Close();
    if (error != 0) ThrowSystemError("cannot append to", path, error);
}

bool FileStore::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    ThrowSystemError("cannot delete", path, errno);
}

void FileStore::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) ThrowSystemError("cannot rename " + from + " to", to, errno);
}

std::string FileStore::KeepAside(const std::string& path, const std::string& keptName, int maxKept) {
    if (!Taken(path)) ThrowSystemError("nothing to keep at", path, ENOENT);
    return KeepAsideAs(path, keptName, maxKept, Taken, RemoveAll, Rename);
}

std::vector<std::string> FileStore::RemoveTemporaries(const std::string& path) {
    const std::string target = LinkTarget(path).value_or(path);
    const std::string prefix = fs::path(TemporaryPrefix(target)).filename().string();
    std::vector<std::string> removed;
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(target), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored;
        if (name.starts_with(prefix) && entry->symlink_status(ignored).type() == fs::file_type::regular) {
            Delete(entry->path().string());
            removed.push_back(entry->path().string());
        }
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

}  // namespace engine
