#include "engine/storage/MemoryStore.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace {

[[noreturn]] void ThrowError(const std::string& what, const std::string& path, std::errc error) {
    throw std::filesystem::filesystem_error(what, std::filesystem::path(path), std::make_error_code(error));
}

std::string KeptName(const std::string& keptName, int index) {
    return index == 0 ? keptName : keptName + "." + std::to_string(index);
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
    std::string text = std::move(files_.extract(from).mapped());
    files_.insert_or_assign(to, std::move(text));
}

// The same names, in the same order, as FileStore::KeepAside.
std::string MemoryStore::KeepAside(const std::string& path, const std::string& keptName, int maxKept) {
    if (!Exists(path)) ThrowError("nothing to keep at", path, std::errc::no_such_file_or_directory);
    int next = 0;
    for (int index = maxKept - 1; index >= 0 && next == 0; --index) {
        if (Exists(KeptName(keptName, index))) next = index + 1;
    }
    if (next >= maxKept) {
        files_.erase(KeptName(keptName, 0));
        for (int index = 1; index < maxKept; ++index) {
            const std::string from = KeptName(keptName, index);
            if (Exists(from)) Rename(from, KeptName(keptName, index - 1));
        }
        next = maxKept - 1;
    }
    std::string keptAs = KeptName(keptName, next);
    Rename(path, keptAs);
    return keptAs;
}

std::vector<std::string> MemoryStore::RemoveTemporaries(const std::string& /*path*/) { return {}; }

}  // namespace engine
