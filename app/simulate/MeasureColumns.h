#pragma once
// The measures a summary and a report speak of, each with its name in summary.json and the
// words a designer reads.
#include <array>
#include <utility>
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
// The values of the games both sets played (the same index, so the same seed), pair by pair;
// the rows in index order.
std::pair<std::vector<double>, std::vector<double>> PairedValuesOf(const std::vector<GameRow>& a,
                                                                   const std::vector<GameRow>& b,
                                                                   const MeasureColumn& column);

}  // namespace chainup::simulate
