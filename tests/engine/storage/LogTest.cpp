/*
 * Checks that Log drops lines below its minimum level, keeps the others in order, and by default
 * writes to stderr with the level in brackets.
 */
#include "engine/storage/Log.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

using engine::Log;
using engine::LogLevel;

namespace {

TEST(LogTest, DropsLinesBelowTheMinimumLevel) {
    testing_support::LogCapture capture;
    Log::SetMinimumLevel(LogLevel::Warning);
    Log::Debug("d");
    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(capture.Lines()[0].message, "w");
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Error);
}

TEST(LogTest, DefaultsToInfoAndToStderr) {
    // Reads shared state, so it holds only while earlier tests leave the level at its default.
    EXPECT_EQ(Log::MinimumLevel(), LogLevel::Info);
    testing::internal::CaptureStderr();
    Log::Warning("disk is full");
    Log::Debug("hidden");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Warning] disk is full\n");
}

}  // namespace
