#pragma once
// report.html: one page that needs nothing beyond itself (no network, no script): histograms of
// score, game length and best number reached, the survival curve (share of games still running
// after t taps), the summary table and, with a comparison, both settings overlaid in two colours
// with the difference of each mean.
#include <string>

#include "app/simulate/RunResults.h"

namespace chainup::simulate {

std::string ReportHtml(const RunResults& results);

}  // namespace chainup::simulate
