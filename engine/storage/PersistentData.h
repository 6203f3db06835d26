#pragma once
// The app's persistent data folder: a per-user folder that survives restarts. By default
// $XDG_DATA_HOME/chainup, or ~/.local/share/chainup, settled at first use; a runner or a test
// may point it elsewhere. The folder is created when it is settled or set.
//
// Its save files go through Store(): the disk, unless a run that wants no disk asked for them to
// be kept in memory, or a backend that copies the folder elsewhere put its own store in. Pointing
// the folder anywhere (SetPath, Reset) goes back to the disk, so neither outlives the run that
// asked for it.
#include <string>

#include "engine/storage/DataStore.h"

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

    static DataStore& Store();
    // From now on the save files go through `store`, which lives as long as the run.
    static void UseStore(DataStore& store);
    // From now on the save files are kept in memory, starting empty; when they already are, what
    // they hold stays.
    static void KeepInMemory();
    static bool InMemory();
    // The last write of a save file failed (and none has succeeded since).
    static bool WritesFailing();
};

}  // namespace engine
