#pragma once
// Haptic pulses through the browser's Vibration API, where it has one (phones mostly do;
// desktops and iOS ignore it): light, medium and heavy are short, medium and long pulses.
#include "engine/services/Haptics.h"

namespace engine {

class WebHaptics : public Haptics {
public:
    static constexpr int kLightMilliseconds = 15;
    static constexpr int kMediumMilliseconds = 35;
    static constexpr int kHeavyMilliseconds = 70;

    void Light() override { Vibrate(kLightMilliseconds); }
    void Medium() override { Vibrate(kMediumMilliseconds); }
    void Heavy() override { Vibrate(kHeavyMilliseconds); }

private:
    static void Vibrate(int milliseconds);
};

}  // namespace engine
