#pragma once
// WCAG 2 contrast between two opaque colours: from 1 (the same) to 21 (black on white). Text
// needs at least 4.5 to be readable at ordinary sizes.
#include "engine/math/Color.h"

namespace testing_support {

double RelativeLuminance(engine::Color encoded);
double ContrastRatio(engine::Color first, engine::Color second);

}  // namespace testing_support
