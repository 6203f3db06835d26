#pragma once
// The uniform generator behind the looks' random draws (the rules draw from a generator of their
// own, seeded with the same seed: StartSeed). It starts from std::random_device; the platform
// seeds it (tests, the runner's --seed), and the game reseeds both from StartSeed() + 1 after a
// replayed tutorial, so a seeded run replays draw for draw. The
// mapping from raw bits to ranges is our own, so a seed gives the same draws with any standard
// library.
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

class Random {
public:
    Random() = delete;

    static void Seed(std::uint64_t seed);
    // The seed given last, or the one drawn from std::random_device when none was given.
    static std::uint64_t StartSeed();

    // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float between min and max, both included.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float Value();
    // A point in the ball of radius 1 around the origin.
    static Vector3 InsideUnitSphere();
};

}  // namespace engine
