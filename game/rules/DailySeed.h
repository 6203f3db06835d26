#pragma once
// The seed of the daily board: one day number (days since 1 January 1970 of the local date) gives
// every player the same board and the same refills, offline. The fixed odd multiplier and salt
// keep the daily seeds apart from the small seeds a player or a test gives on the command line.
#include <cstdint>

namespace game::rules {

constexpr std::uint64_t DailySeed(long long day) {
    constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ULL;
    constexpr std::uint64_t kSalt = 0xd1b54a32d192ed03ULL;
    return (static_cast<std::uint64_t>(day) * kMultiplier) ^ kSalt;
}

}  // namespace game::rules
