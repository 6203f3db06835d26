/*
 * Draws whole numbers from one 64-bit Mersenne Twister and maps them to ints, floats and points.
 * Every public draw goes through Below, which may use up more than one raw number.
 */
#include "engine/math/Random.h"

#include <limits>
#include <random>

namespace engine {

namespace {

std::uint64_t& GivenSeed() {
    static std::uint64_t seed = [] {
        std::random_device device;
        return (std::uint64_t{device()} << 32) | device();
    }();
    return seed;
}

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{GivenSeed()};
    return generator;
}

// Uniform in [0, bound), bound > 0: rejecting the raw draws of the incomplete last block keeps
// every residue equally likely.
std::uint64_t Below(std::uint64_t bound) {
    constexpr auto kTop = std::numeric_limits<std::uint64_t>::max();
    // For bound 10, 2^64 leaves a remainder of 6, so the top 6 raw values are redrawn; a power of
    // two rejects none.
    const std::uint64_t limit = kTop - (kTop % bound + 1) % bound;
    std::uint64_t draw = Generator()();
    while (draw > limit) draw = Generator()();
    return draw % bound;
}

// Value() has 2^24 + 1 equally likely outcomes k / 2^24, all exact in a float.
constexpr std::uint64_t kValueSteps = std::uint64_t{1} << 24;

}  // namespace

void Random::Seed(std::uint64_t seed) {
    GivenSeed() = seed;
    Generator().seed(seed);
}

std::uint64_t Random::StartSeed() { return GivenSeed(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, as a span such as -2000000000 to 2000000000 overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float min, float max) {
    // Weighting both ends gives exactly min at t = 0 and max at t = 1.
    const double t = Value();
    return static_cast<float>((1 - t) * min + t * max);
}

float Random::Value() { return static_cast<float>(Below(kValueSteps + 1)) / static_cast<float>(kValueSteps); }

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        // Braces evaluate left to right, so x, y and z take their draws in a fixed order. Points
        // of the cube outside the ball are redrawn, about half of them.
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1) return point;
    }
}

}  // namespace engine
