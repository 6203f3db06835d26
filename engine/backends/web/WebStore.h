#pragma once
// The data folder's store in the browser: the files are written in the page's in-memory folder,
// as on a disk, and each write is then copied back to the browser's storage (WebStorage). A copy
// that fails (the storage full, or refused) fails the writes that follow until one succeeds, so
// the game's "can't be saved" line stays up meanwhile; each write tries the copy again.
#include "engine/storage/DiskStore.h"

namespace engine {

class WebStore final : public DataStore {
public:
    std::string ReadAtMost(const std::string& path, std::size_t maxBytes) override;
    void WriteAtomic(const std::string& path, std::string_view text, FileStore::Durability durability) override;
    std::string KeepAside(const std::string& path, const std::string& keptName, int maxKept) override;
    std::vector<std::string> RemoveTemporaries(const std::string& path) override;
    std::optional<FileStore::Stamp> StampOf(const std::string& path) override { return folder_.StampOf(path); }
    bool WritesFailing() const override;

private:
    DiskStore folder_;
};

}  // namespace engine
