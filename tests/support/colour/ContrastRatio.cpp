/*
 * Weighs linear channels into a luminance, then divides lighter by darker, so argument order does
 * not matter. The 0.05 keeps black from dividing by zero.
 */
#include "tests/support/colour/ContrastRatio.h"

#include <algorithm>

#include "tests/support/colour/LinearRgb.h"

namespace testing_support {

double RelativeLuminance(engine::Color encoded) {
    const LinearRgb c = ToLinear(encoded);
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

double ContrastRatio(engine::Color first, engine::Color second) {
    const double x = RelativeLuminance(first), y = RelativeLuminance(second);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace testing_support
