#pragma once
// summary.json: what the run was; per settings folder and player model, per measure, its mean,
// median, quartiles, 5th and 95th percentile and the 95% interval of the mean (Statistics.h says
// how); the paired comparison of each other settings (or sweep point) with the first, and of the
// last model with the first; the target's verdict. Numbers are rounded to what they mean; a
// value that cannot be computed is null.
#include <nlohmann/json_fwd.hpp>

#include "app/simulate/RunResults.h"

namespace chainup::simulate {

nlohmann::ordered_json SummaryJson(const RunResults& results);

}  // namespace chainup::simulate
