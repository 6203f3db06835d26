#pragma once
// The player's choices that the save does not hold (sound effects and music stay in the save's
// sfxOn and musicOn): vibration, the refused tap's shake and the look. They live in "<persistent
// data folder>/settings.json", kept where the folder's store keeps the save. The file is small and
// read with bounds: one above 4 KiB, not JSON, or with a member of the wrong type is kept aside
// as "settings.json.corrupt" (up to three of them) and the defaults stand; a member it does not
// know is ignored, and so is a look it does not know (the dark one stands, logged). Writes are
// atomic.
#include <string>

#include "game/core/Look.h"

namespace game {

struct PlayerSettings {
    bool vibration = true;
    bool shakeRefusedTaps = true;
    Look look = Look::Dark;

    bool operator==(const PlayerSettings&) const = default;

    static std::string FilePath();
    // The settings in the file; the defaults when there is none or it holds none (logged).
    static PlayerSettings Read();
    // False when the write failed (logged with the path and the reason).
    bool Write() const;
};

}  // namespace game
