#pragma once
// Haptic pulses of three strengths. The game reaches the process-wide instance through Current();
// the platform installs a device-backed one when the machine has a rumble device, and otherwise
// the default CountingHaptics stands in.
#include <memory>

namespace engine {

class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void Light() = 0;
    virtual void Medium() = 0;
    virtual void Heavy() = 0;

    static std::shared_ptr<Haptics> Current();
    // Throws std::invalid_argument for an empty pointer.
    static void SetCurrent(std::shared_ptr<Haptics> haptics);
};

}  // namespace engine
