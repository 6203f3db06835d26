#include "tests/support/colour/LinearRgb.h"

#include <algorithm>
#include <cmath>

namespace testing_support {

namespace {

// IEC 61966-2-1: a short linear segment near black, a 2.4 power curve above it.
double Decode(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

double Encode(double v) {
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

}  // namespace

LinearRgb ToLinear(engine::Color encoded) { return {Decode(encoded.r), Decode(encoded.g), Decode(encoded.b)}; }

engine::Color ToEncoded(LinearRgb linear) {
    return {static_cast<float>(Encode(linear.r)), static_cast<float>(Encode(linear.g)),
            static_cast<float>(Encode(linear.b))};
}

}  // namespace testing_support
