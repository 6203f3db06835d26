#pragma once
// Reads and writes the save file: Base64 of the compact JSON of the progress record, in
// "<persistent data folder>/zubpp", kept where the folder's store keeps it (the disk, unless a
// run asked for memory). A missing or empty file gives a new record, written at once.
// Surrounding whitespace and a leading byte-order mark are read through; the file written has
// neither.
//
// A file that holds no record (one that is not a regular file, one above 1 MiB, or a member past
// the bounds of SaveBounds.h included) is kept beside it before the new record takes its place,
// so nothing the player had is silently destroyed: as "zubpp.corrupt", the next as
// "zubpp.corrupt.1", and so on to "zubpp.corrupt.9"; past that the oldest is dropped and the
// others move down one name. A file the system would not let be read (no permission, an I/O
// error) is no such file: it is left untouched, logged, and nothing is written over it until the
// next start reads it again. Writes are atomic; a write that fails is logged as an error and the
// game goes on. A write never lowers the best score on the disk.
#include <string>

#include "engine/storage/FileStore.h"
#include "game/core/PlayerProgress.h"

namespace game {

class PlayerProgressHelper {
public:
    PlayerProgressHelper() = delete;

    // Called once, at start-up: first removes the temporary files of saves that were cut short.
    static PlayerProgress ReadPlayerProgress();
    // False when the write failed (logged with the path and the reason), or was refused because
    // the save file could not be read. Writes nothing for nullptr, which is no failure.
    static bool SavePlayerProgress(const PlayerProgress* progress,
                                   engine::FileStore::Durability durability = engine::FileStore::Durability::Synced);
    // The last ReadPlayerProgress found a save file it was not allowed to read.
    static bool SaveUnreadable();
    // Follows engine::PersistentData::Path(), so pointing the data folder elsewhere (the runner's
    // --data-dir, tests) moves the save file with it.
    static std::string SaveFilePath();
};

}  // namespace game
