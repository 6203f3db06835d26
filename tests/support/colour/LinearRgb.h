#pragma once
// sRGB's transfer function. Colour maths works in light proportional to energy (linear), while a
// screen is sent gamma-encoded channels; these convert between the two.
#include "engine/math/Color.h"

namespace testing_support {

struct LinearRgb {
    double r = 0, g = 0, b = 0;
};

LinearRgb ToLinear(engine::Color encoded);
// Clamps each channel to [0, 1] first: a simulated colour may fall just outside the gamut.
engine::Color ToEncoded(LinearRgb linear);

}  // namespace testing_support
