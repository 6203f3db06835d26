#pragma once
// ResetPlatform, then the game's own globals: every settings kind is forgotten (the next use
// reads the assets again) and the score, best score and combo start from nothing.
#include <cstdint>
#include <string>

#include "tests/support/ResetPlatform.h"

namespace testing_support {

void ResetGame(const std::string& dataFolder, std::uint64_t seed = kDefaultSeed);

}  // namespace testing_support
