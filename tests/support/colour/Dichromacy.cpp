/*
 * Simulates a colour in three steps: decode to linear light, multiply by the matrix of the chosen
 * kind, and encode again. The matrices hold only for linear values, so the decoding cannot be
 * skipped.
 */
#include "tests/support/colour/Dichromacy.h"

#include <array>

#include "tests/support/colour/LinearRgb.h"

namespace testing_support {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// The paper's severity 1.0 matrices, which act on linear RGB. Each row sums to 1, so greys keep.
constexpr Matrix kProtanopia{{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
constexpr Matrix kDeuteranopia{{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
constexpr Matrix kTritanopia{{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};

const Matrix& MatrixOf(Dichromacy kind) {
    switch (kind) {
        case Dichromacy::Protanopia: return kProtanopia;
        case Dichromacy::Deuteranopia: return kDeuteranopia;
        case Dichromacy::Tritanopia: return kTritanopia;
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new kind is not handled.
    return kTritanopia;
}

}  // namespace

const char* NameOf(Dichromacy kind) {
    switch (kind) {
        case Dichromacy::Protanopia: return "protanopia";
        case Dichromacy::Deuteranopia: return "deuteranopia";
        case Dichromacy::Tritanopia: return "tritanopia";
    }
    return "?";
}

engine::Color Simulate(Dichromacy kind, engine::Color encoded) {
    const Matrix& m = MatrixOf(kind);
    const LinearRgb c = ToLinear(encoded);
    const auto row = [&c](const std::array<double, 3>& r) { return r[0] * c.r + r[1] * c.g + r[2] * c.b; };
    // Full red under protanopia gives a blue of -0.003882, which ToEncoded clamps to 0. Alpha
    // takes no part in the matrix and is copied from the input.
    return ToEncoded({row(m[0]), row(m[1]), row(m[2])}).WithAlpha(encoded.a);
}

}  // namespace testing_support
