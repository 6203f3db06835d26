#pragma once
// The data folder is checked before the game starts: a path that is a file, or a folder that
// cannot be made, would otherwise let the game run with every save failing.
#include <stdexcept>
#include <string>

namespace chainup {

// Names the folder and the reason.
struct DataFolderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Makes the folder (and its parents) if needed; throws DataFolderError when that fails or the
// path is not a folder.
void PrepareDataFolder(const std::string& folder);

}  // namespace chainup
