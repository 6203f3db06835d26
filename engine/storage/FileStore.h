#pragma once
// Whole-file access for small data files. Writes are atomic: the text goes to a temporary file
// in the target's folder, is flushed to the disk and then renamed over the target, so a crash
// mid-write leaves either the old file or the new one, never a broken one.
//
// Failures to change the disk throw std::filesystem::filesystem_error, which names the path and
// the system's reason; reads report a missing or unreadable file as an empty optional.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileStore {
public:
    FileStore() = delete;

    static std::optional<std::string> ReadText(const std::string& path);
    static bool Exists(const std::string& path);
    static void WriteAtomic(const std::string& path, std::string_view text);
    // False when there was nothing to delete.
    static bool Delete(const std::string& path);
    // Replaces `to` if it exists.
    static void Rename(const std::string& from, const std::string& to);
};

}  // namespace engine
