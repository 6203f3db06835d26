#include "engine/services/CountingHaptics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Log.h"

using namespace engine;

namespace {

class CountingHapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousLevel = Log::MinimumLevel();
        Log::SetMinimumLevel(LogLevel::Debug);
        previousSink = Log::SetSink([this](LogLevel level, std::string_view message) {
            logged.push_back(std::string(ToString(level)) + " " + std::string(message));
        });
    }
    void TearDown() override {
        Log::SetSink(previousSink);
        Log::SetMinimumLevel(previousLevel);
    }

    std::vector<std::string> logged;

private:
    LogLevel previousLevel{};
    Log::Sink previousSink;
};

TEST_F(CountingHapticsTest, CountsEachStrengthApartAndLogsEveryPulseAtDebugLevel) {
    CountingHaptics haptics;

    haptics.Light();
    haptics.Medium();
    haptics.Medium();
    haptics.Heavy();
    haptics.Heavy();
    haptics.Heavy();

    EXPECT_EQ(haptics.LightCount(), 1u);
    EXPECT_EQ(haptics.MediumCount(), 2u);
    EXPECT_EQ(haptics.HeavyCount(), 3u);
    ASSERT_EQ(logged.size(), 6u);
    EXPECT_EQ(logged[0], "Debug Haptic pulse: light");
    EXPECT_EQ(logged[5], "Debug Haptic pulse: heavy");
}

}  // namespace
