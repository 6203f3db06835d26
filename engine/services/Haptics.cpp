/*
 * Holds the process-wide haptics instance, made as a CountingHaptics on the first call and
 * replaced through SetCurrent.
 */
#include "engine/services/Haptics.h"

#include <stdexcept>
#include <utility>

#include "engine/services/CountingHaptics.h"

namespace engine {

namespace {

std::shared_ptr<Haptics>& Installed() {
    static std::shared_ptr<Haptics> installed = std::make_shared<CountingHaptics>();
    return installed;
}

}  // namespace

std::shared_ptr<Haptics> Haptics::Current() { return Installed(); }

void Haptics::SetCurrent(std::shared_ptr<Haptics> haptics) {
    // Throws before the assignment, so the earlier instance stays installed.
    if (!haptics) throw std::invalid_argument("Haptics::SetCurrent needs an instance");
    Installed() = std::move(haptics);
}

}  // namespace engine
