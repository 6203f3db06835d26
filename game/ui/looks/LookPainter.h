#pragma once
// Puts a look on the whole scene at once: every LookTint (inactive ones too), the tile palette's
// materials and each tile's effects. Objects made later take the look in use as they are made.
#include "game/core/Look.h"

namespace game {

class LookPainter {
public:
    static Look InUse() { return inUse; }
    static void Paint(Look look);
    // The designed look for objects made from now on, as at the process's start; paints nothing.
    static void Forget() { inUse = Look::Dark; }

private:
    static inline Look inUse = Look::Dark;
};

}  // namespace game
