/*
 * Sends pulses of each strength and checks both the counters and the log lines, which LogCapture
 * collects while the test runs.
 */
#include "engine/services/CountingHaptics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Log.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

class CountingHapticsTest : public ::testing::Test {
protected:
    // Every line logged so far, as "Level message".
    std::vector<std::string> Logged() const {
        std::vector<std::string> lines;
        for (const testing_support::LogLine& line : log.Lines())
            lines.push_back(std::string(ToString(line.level)) + " " + line.message);
        return lines;
    }

    testing_support::LogCapture log;
};

TEST_F(CountingHapticsTest, CountsEachStrengthApartAndLogsEveryPulseAtDebugLevel) {
    CountingHaptics haptics;

    // One, two and three pulses: different numbers, so a pulse counted under the wrong strength
    // shows up.
    haptics.Light();
    haptics.Medium();
    haptics.Medium();
    haptics.Heavy();
    haptics.Heavy();
    haptics.Heavy();

    EXPECT_EQ(haptics.LightCount(), 1u);
    EXPECT_EQ(haptics.MediumCount(), 2u);
    EXPECT_EQ(haptics.HeavyCount(), 3u);
    const std::vector<std::string> logged = Logged();
    // One line for each of the six pulses; the first and last entries also show that they are
    // logged in call order.
    ASSERT_EQ(logged.size(), 6u);
    EXPECT_EQ(logged[0], "Debug Haptic pulse: light");
    EXPECT_EQ(logged[5], "Debug Haptic pulse: heavy");
}

}  // namespace
