#pragma once
// Puts the globals the platform keeps back as a fresh launch finds them, so that no test sees
// what an earlier one left behind: a 1080 x 1920 screen at 60 Hz with no notch, the generator
// on `seed`, no frame pacing asked for, no input state or queued events, no quit signal
// pending, the data folder at `dataFolder`, the resources root at the build's shipped
// assets and today fixed at kTestDay, so no test sees the date turn. Every fixture calls it before it builds a scene.
#include <cstdint>
#include <string>

namespace testing_support {

inline constexpr std::uint64_t kDefaultSeed = 7;
inline constexpr long long kTestDay = 20'000;  // 2024-10-04

void ResetPlatform(const std::string& dataFolder, std::uint64_t seed = kDefaultSeed);

}  // namespace testing_support
