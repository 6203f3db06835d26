#pragma once
// summary.json: per measure its mean, median, quartiles, 5th and 95th percentile and the 95%
// interval of the mean (Statistics.h says how), for each settings folder, and with a comparison
// the difference of each mean. A value that cannot be computed is null.
#include <nlohmann/json.hpp>

#include "app/simulate/RunResults.h"

namespace chainup::simulate {

nlohmann::ordered_json SummaryJson(const RunResults& results);

}  // namespace chainup::simulate
