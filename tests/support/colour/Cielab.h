#pragma once
// CIELAB under the D65 white of sRGB: the space in which colour differences are measured.
#include "engine/math/Color.h"
#include "tests/support/colour/LinearRgb.h"

namespace testing_support {

struct Lab {
    double L = 0, a = 0, b = 0;
};

Lab ToLab(LinearRgb linear);
Lab ToLab(engine::Color encoded);

}  // namespace testing_support
