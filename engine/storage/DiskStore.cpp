/*
 * Passes each call on to FileStore and, around atomic writes alone, keeps the flag that
 * WritesFailing() reports.
 */
#include "engine/storage/DiskStore.h"

namespace engine {

std::string DiskStore::ReadAtMost(const std::string& path, std::size_t maxBytes) {
    return FileStore::ReadAtMost(path, maxBytes);
}

void DiskStore::WriteAtomic(const std::string& path, std::string_view text, FileStore::Durability durability) {
    try {
        FileStore::WriteAtomic(path, text, durability);
        writesFailing_ = false;
    } catch (...) {
        // Set for whatever was thrown; the bare throw then passes the same exception on, so
        // callers still get its path and reason.
        writesFailing_ = true;
        throw;
    }
}

std::string DiskStore::KeepAside(const std::string& path, const std::string& keptName, int maxKept) {
    return FileStore::KeepAside(path, keptName, maxKept);
}

std::vector<std::string> DiskStore::RemoveTemporaries(const std::string& path) {
    return FileStore::RemoveTemporaries(path);
}

}  // namespace engine
