#pragma once
// Sums on numbers that come from outside (a save file) stop at the limits of an int rather than
// overflow.
#include <cstdint>
#include <limits>

namespace game {

constexpr int SaturatingAdd(int a, int b) {
    const std::int64_t sum = std::int64_t{a} + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace game
