#pragma once
// The data folder is checked before the game starts: a path that is a file, or a folder that
// cannot be made, would otherwise let the game run with every save failing.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/storage/FolderLock.h"

namespace chainup {

// Names the folder and the reason.
struct DataFolderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Another copy of the game holds the folder's lock.
struct DataFolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Makes the folder (and its parents) if needed; throws DataFolderError when that fails or the
// path is not a folder.
void PrepareDataFolder(const std::string& folder);

// Takes the folder's lock, to keep for the whole run, before anything reads or writes there;
// throws DataFolderInUse when another copy holds it. A folder that cannot be locked (read-only,
// or a file system without locks) is played unlocked, with a warning.
std::unique_ptr<engine::FolderLock> ClaimDataFolder(const std::string& folder);

}  // namespace chainup
