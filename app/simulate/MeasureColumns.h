#pragma once
// The measures a summary and a report speak of, each with its name in summary.json and the
// words a designer reads.
#include <array>
#include <vector>

#include "app/simulate/GameRow.h"

namespace chainup::simulate {

struct MeasureColumn {
    const char* name;
    const char* label;
    double (*value)(const Measures&);
};

const std::array<MeasureColumn, 8>& AllMeasures();
std::vector<double> ValuesOf(const std::vector<GameRow>& rows, const MeasureColumn& column);

}  // namespace chainup::simulate
