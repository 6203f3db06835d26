#pragma once
// A small, well-mixed 64-bit generator step, for the simulator's own numbers (game seeds, the
// random policy's choices), kept apart from the game's generator.
#include <cstdint>

namespace chainup::simulate {

inline std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace chainup::simulate
