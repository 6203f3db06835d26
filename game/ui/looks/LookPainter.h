#pragma once
// Puts a look on the whole scene at once: every LookTint (inactive ones too), the tile palette's
// materials and each tile's effects. Objects made later take the look in use as they are made.
#include "game/core/Look.h"

namespace game {

class LookPainter {
public:
    static Look InUse() { return inUse; }
    static void Paint(Look look);

private:
    static inline Look inUse = Look::Dark;
};

}  // namespace game
