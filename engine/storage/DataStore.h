#pragma once
// Where the save files of the data folder are kept. The disk is the default, and always the
// player's; a run that plays many games and wants none of their turns on the disk keeps them in
// memory instead. Each call behaves, and fails, as the FileStore call of the same name.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/FileStore.h"

namespace engine {

class DataStore {
public:
    virtual ~DataStore() = default;

    virtual std::string ReadAtMost(const std::string& path, std::size_t maxBytes) = 0;
    virtual void WriteAtomic(const std::string& path, std::string_view text, FileStore::Durability durability) = 0;
    virtual std::string KeepAside(const std::string& path, const std::string& keptName, int maxKept) = 0;
    virtual std::vector<std::string> RemoveTemporaries(const std::string& path) = 0;
    // Which file is at the path now; none where nothing but this store can change it.
    virtual std::optional<FileStore::Stamp> StampOf(const std::string& /*path*/) { return std::nullopt; }
    // The last atomic write failed, and none has succeeded since.
    virtual bool WritesFailing() const { return false; }
};

}  // namespace engine
