#pragma once
// The rules' own generator: every draw that decides a number on the board comes from here, and
// nothing cosmetic does, so a change of looks never changes the game a seed gives. Its whole
// state is four words, copied with the game. xoshiro256**, seeded through SplitMix64.
#include <cstdint>

namespace game::rules {

class RulesRandom {
public:
    RulesRandom() : RulesRandom(0) {}
    explicit RulesRandom(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        for (std::uint64_t& word : state) word = SplitMix(seed);
    }

    // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - minInclusive);
        return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
    }

    // A float in [0, 1], both ends included: 2^24 + 1 equally likely steps, all exact in a float.
    float Value() { return static_cast<float>(Below(kValueSteps + 1)) / static_cast<float>(kValueSteps); }

    bool operator==(const RulesRandom&) const = default;

private:
    static constexpr std::uint64_t kValueSteps = std::uint64_t{1} << 24;

    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t Next() {
        const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
        const std::uint64_t t = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= t;
        state[3] = Rotl(state[3], 45);
        return result;
    }

    // Uniform in [0, bound), bound > 0: the raw draws of the incomplete last block are rejected.
    std::uint64_t Below(std::uint64_t bound) {
        constexpr auto kTop = ~std::uint64_t{0};
        const std::uint64_t limit = kTop - (kTop % bound + 1) % bound;
        std::uint64_t draw = Next();
        while (draw > limit) draw = Next();
        return draw % bound;
    }

    std::uint64_t state[4] = {};
};

}  // namespace game::rules
