#pragma once
// The data folder's files on the disk, through FileStore. Remembers whether the last atomic write
// failed: while saves fail, nothing else should take the space they need.
#include "engine/storage/DataStore.h"

namespace engine {

class DiskStore final : public DataStore {
public:
    std::string ReadAtMost(const std::string& path, std::size_t maxBytes) override;
    void WriteAtomic(const std::string& path, std::string_view text, FileStore::Durability durability) override;
    std::string KeepAside(const std::string& path, const std::string& keptName, int maxKept) override;
    std::vector<std::string> RemoveTemporaries(const std::string& path) override;

    std::optional<FileStore::Stamp> StampOf(const std::string& path) override { return FileStore::StampOf(path); }
    bool WritesFailing() const override { return writesFailing_; }

private:
    bool writesFailing_ = false;
};

}  // namespace engine
