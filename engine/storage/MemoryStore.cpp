/*
 * Keeps each file as one map entry, keyed by the path exactly as given, so two spellings of one
 * path are two files. Failures throw the same exception type as the disk store, and keeping aside
 * runs the shared naming rule over the map.
 */
#include "engine/storage/MemoryStore.h"

#include <filesystem>
#include <system_error>

#include "engine/storage/KeptAside.h"

namespace engine {

namespace {

[[noreturn]] void ThrowError(const std::string& what, const std::string& path, std::errc error) {
    throw std::filesystem::filesystem_error(what, std::filesystem::path(path), std::make_error_code(error));
}

}  // namespace

std::string MemoryStore::ReadAtMost(const std::string& path, std::size_t maxBytes) {
    const auto file = files_.find(path);
    if (file == files_.end()) ThrowError("cannot open", path, std::errc::no_such_file_or_directory);
    if (file->second.size() > maxBytes) ThrowError("cannot read", path, std::errc::file_too_large);
    return file->second;
}

void MemoryStore::WriteAtomic(const std::string& path, std::string_view text, FileStore::Durability /*durability*/) {
    files_[path].assign(text);
}

void MemoryStore::Rename(const std::string& from, const std::string& to) {
    // A missing `from` would give an empty node, whose mapped() must not be called. KeepAside
    // checks the path first, and KeepAsideAs moves only kept names it has found taken.
    std::string text = std::move(files_.extract(from).mapped());
    files_.insert_or_assign(to, std::move(text));
}

std::string MemoryStore::KeepAside(const std::string& path, const std::string& keptName, int maxKept) {
    if (!Exists(path)) ThrowError("nothing to keep at", path, std::errc::no_such_file_or_directory);
    // With maxKept 3 and s, s.1 and s.2 all taken, s is erased, s.1 becomes s, s.2 becomes s.1 and
    // the file lands on s.2.
    return KeepAsideAs(
        path, keptName, maxKept, [this](const std::string& name) { return Exists(name); },
        [this](const std::string& name) { files_.erase(name); },
        [this](const std::string& from, const std::string& to) { Rename(from, to); });
}

std::vector<std::string> MemoryStore::RemoveTemporaries(const std::string& /*path*/) { return {}; }

}  // namespace engine
