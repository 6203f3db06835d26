/*
 * Swaps a recording subclass in as the current haptics instance and checks that pulses reach it in
 * call order, that null is refused with an exception, and that the refusal leaves the recorder
 * installed.
 */
#include "engine/services/Haptics.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using engine::Haptics;

namespace {

class RecordingHaptics final : public Haptics {
public:
    void Light() override { pulses += "L"; }
    void Medium() override { pulses += "M"; }
    void Heavy() override { pulses += "H"; }
    std::string pulses;
};

TEST(HapticsTest, SetCurrentInstallsTheInstanceThatPulsesReachAndRefusesNone) {
    const std::shared_ptr<Haptics> previous = Haptics::Current();
    ASSERT_NE(previous, nullptr);
    auto recording = std::make_shared<RecordingHaptics>();

    Haptics::SetCurrent(recording);
    Haptics::Current()->Heavy();
    Haptics::Current()->Light();
    EXPECT_THROW(Haptics::SetCurrent(nullptr), std::invalid_argument);
    Haptics::Current()->Medium();

    EXPECT_EQ(recording->pulses, "HLM");
    // Puts the shared instance back, so that later tests do not pulse into this recorder.
    Haptics::SetCurrent(previous);
}

}  // namespace
