#pragma once
// Whole-file access for small data files. Writes are atomic: the text goes to a temporary file
// in the target's folder, is flushed to the disk and then renamed over the target, so a crash
// mid-write leaves either the old file or the new one, never a broken one. An unsynced write
// skips the waits for the disk: it still survives a killed process, but only a synced one is sure
// to survive a power cut. A path that is a symbolic link stays one: the write replaces the file at
// the end of the link (in that file's folder), not the link.
//
// Only regular files are read or appended to: a folder, a FIFO or a device at the path is an
// error (NotARegularFile()), and opening a FIFO never waits for the other end.
//
// Failures throw std::filesystem::filesystem_error, which names the path and the reason;
// ReadText reports a missing or unreadable file as an empty optional instead.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

class FileStore {
public:
    FileStore() = delete;

    enum class Durability { Synced, Unsynced };

    // Which file is at a path, and in which state: any write to it, or a file renamed over it,
    // changes the stamp.
    struct Stamp {
        std::uintmax_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };

    // The code of the error for anything but a regular file at a path.
    static std::error_code NotARegularFile();

    // Throws std::errc::file_too_large for a file above `maxBytes`, checked before reading, and
    // never reads more than that.
    static std::string ReadAtMost(const std::string& path, std::size_t maxBytes);
    static std::optional<std::string> ReadText(const std::string& path);
    static bool Exists(const std::string& path);
    // The stamp of the file at `path` (at the end of a link), or none when nothing is there.
    static std::optional<Stamp> StampOf(const std::string& path);
    // The size of the regular file at `path`; 0 when there is none there.
    static std::uintmax_t SizeOf(const std::string& path);
    static void WriteAtomic(const std::string& path, std::string_view text, Durability durability = Durability::Synced);
    // Creates the file if it is missing. The text goes on whole or not at all: a write that
    // fails partway is cut back to the file's length before it.
    static void Append(const std::string& path, std::string_view text);
    // False when there was nothing to delete.
    static bool Delete(const std::string& path);
    // Replaces `to` if it exists.
    static void Rename(const std::string& from, const std::string& to);

    // Moves whatever is at `path` (a folder moves whole) to the first of `keptName`,
    // `keptName`.1 ... `keptName`.(maxKept - 1) past the newest one taken, so the names stand in
    // the order the files were kept. When the last name is taken, the oldest (`keptName`) is
    // dropped and the others move down one name. Returns the name it was kept under.
    static std::string KeepAside(const std::string& path, const std::string& keptName, int maxKept);

    // Removes the temporary files that a write to `path` killed midway left in its folder (the
    // folder of the file it links to, for a link), and
    // returns their paths, sorted. A folder that cannot be listed has none; a file that cannot be
    // removed throws.
    static std::vector<std::string> RemoveTemporaries(const std::string& path);
};

}  // namespace engine
