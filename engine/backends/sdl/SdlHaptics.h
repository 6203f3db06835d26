#pragma once
// Haptic pulses on the first SDL haptic device that can rumble: light, medium and heavy differ
// in strength and length. Desktops usually have none; Open then gives nothing and the default
// haptics stay in place.
#include <SDL.h>

#include <memory>

#include "engine/services/Haptics.h"

namespace engine {

class SdlHaptics : public Haptics {
public:
    // Needs SDL's haptic subsystem started.
    static std::shared_ptr<SdlHaptics> Open();

    explicit SdlHaptics(SDL_Haptic* device) : device_(device) {}
    ~SdlHaptics() override { SDL_HapticClose(device_); }
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Light() override { Pulse(0.3f, 20); }
    void Medium() override { Pulse(0.6f, 40); }
    void Heavy() override { Pulse(1.0f, 80); }

private:
    void Pulse(float strength, Uint32 milliseconds) { SDL_HapticRumblePlay(device_, strength, milliseconds); }

    SDL_Haptic* device_;
};

}  // namespace engine
