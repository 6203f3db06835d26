/*
 * Adds one to the pulse's own counter, then logs it; nothing here sets a count back to zero.
 */
#include "engine/services/CountingHaptics.h"

#include "engine/storage/Log.h"

namespace engine {

void CountingHaptics::Light() {
    ++lightCount_;
    Log::Debug("Haptic pulse: light");
}

void CountingHaptics::Medium() {
    ++mediumCount_;
    Log::Debug("Haptic pulse: medium");
}

void CountingHaptics::Heavy() {
    ++heavyCount_;
    Log::Debug("Haptic pulse: heavy");
}

}  // namespace engine
