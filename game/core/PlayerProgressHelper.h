#pragma once
// Reads and writes the save file: Base64 of the compact JSON of the progress record, in
// "<persistent data folder>/zubpp". A missing or empty file gives a new record, written at once.
// A file that holds no record is kept as "zubpp.corrupt" beside it before the new record takes
// its place, so nothing the player had is silently destroyed. Writes are atomic; a write that
// fails is logged as an error and the game goes on.
#include <string>

#include "game/core/PlayerProgress.h"

namespace game {

class PlayerProgressHelper {
public:
    PlayerProgressHelper() = delete;

    static PlayerProgress ReadPlayerProgress();
    // Writes nothing for nullptr. False when the file could not be written (logged).
    static bool SavePlayerProgress(const PlayerProgress* progress);
    // Follows engine::PersistentData::Path(), so pointing the data folder elsewhere (the runner's
    // --data-dir, tests) moves the save file with it.
    static std::string SaveFilePath();
    static std::string CorruptFilePath();
};

}  // namespace game
