#include "tests/support/colour/Cielab.h"

#include <cmath>

namespace testing_support {

namespace {

// The D65 white point, with Y = 1.
constexpr double kWhiteX = 0.95047;
constexpr double kWhiteY = 1.0;
constexpr double kWhiteZ = 1.08883;

// CIE's cube root with its linear toe below (6/29)^3.
double F(double t) {
    constexpr double kDelta = 6.0 / 29.0;
    return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
}

}  // namespace

Lab ToLab(LinearRgb c) {
    // sRGB primaries to CIE XYZ (IEC 61966-2-1).
    const double x = 0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b;
    const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    const double z = 0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b;
    const double fx = F(x / kWhiteX), fy = F(y / kWhiteY), fz = F(z / kWhiteZ);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Lab ToLab(engine::Color encoded) { return ToLab(ToLinear(encoded)); }

}  // namespace testing_support
