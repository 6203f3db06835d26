#include "engine/services/CountingHaptics.h"

#include "engine/storage/Log.h"

namespace engine {

void CountingHaptics::Light() {
    ++lightCount;
    Log::Debug("Haptic pulse: light");
}

void CountingHaptics::Medium() {
    ++mediumCount;
    Log::Debug("Haptic pulse: medium");
}

void CountingHaptics::Heavy() {
    ++heavyCount;
    Log::Debug("Haptic pulse: heavy");
}

}  // namespace engine
