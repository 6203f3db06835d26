#pragma once
// The app's persistent data folder: a per-user folder that survives restarts. By default
// $XDG_DATA_HOME/chainup, or ~/.local/share/chainup, settled at first use; a runner or a test
// may point it elsewhere. The folder is created when it is settled or set.
#include <string>

namespace engine {

class PersistentData {
public:
    PersistentData() = delete;

    static const std::string& Path();
    static void SetPath(std::string folder);
    // Forgets a folder that was set, so that the next Path() settles the default again.
    static void Reset();
    // The default folder for the current environment, without creating it.
    static std::string DefaultPath();
};

}  // namespace engine
