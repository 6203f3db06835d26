#pragma once
// Haptics for machines without a rumble device: each pulse is counted and logged at debug level.
#include <cstdint>

#include "engine/services/Haptics.h"

namespace engine {

class CountingHaptics final : public Haptics {
public:
    void Light() override;
    void Medium() override;
    void Heavy() override;

    std::uint64_t LightCount() const { return lightCount_; }
    std::uint64_t MediumCount() const { return mediumCount_; }
    std::uint64_t HeavyCount() const { return heavyCount_; }

private:
    std::uint64_t lightCount_ = 0;
    std::uint64_t mediumCount_ = 0;
    std::uint64_t heavyCount_ = 0;
};

}  // namespace engine
