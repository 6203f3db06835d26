#pragma once
// Files kept in memory by path, for runs that must not touch the disk on every turn (simulated
// games, benchmarks). A write replaces the whole file at once, as an atomic write does; nothing
// is ever left half-written, so there are no temporaries to remove. The files last as long as
// the store.
#include <map>

#include "engine/storage/DataStore.h"

namespace engine {

class MemoryStore final : public DataStore {
public:
    // Throws no_such_file_or_directory for a path never written, file_too_large above maxBytes.
    std::string ReadAtMost(const std::string& path, std::size_t maxBytes) override;
    void WriteAtomic(const std::string& path, std::string_view text, FileStore::Durability durability) override;
    std::string KeepAside(const std::string& path, const std::string& keptName, int maxKept) override;
    std::vector<std::string> RemoveTemporaries(const std::string& path) override;

    bool Exists(const std::string& path) const { return files_.contains(path); }

private:
    void Rename(const std::string& from, const std::string& to);

    std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace engine
