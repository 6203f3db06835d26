#pragma once
// CIEDE2000 colour difference (Sharma, Wu and Dalal 2005), with unit weights. About 1 is the
// smallest difference an observer notices side by side; tens are different colours at a glance.
#include "tests/support/colour/Cielab.h"

namespace testing_support {

double Ciede2000(Lab first, Lab second);

}  // namespace testing_support
