/*
 * Gives each measure of a game a name, a label and a function that reads it as a double, so that
 * callers can treat all measures alike. ValuesOf pulls one measure out of a set of rows, and
 * PairedValuesOf does so for the games two sets have in common.
 */
#include "app/simulate/MeasureColumns.h"

namespace chainup::simulate {

const std::array<MeasureColumn, 8>& AllMeasures() {
    // The array size is fixed by hand: raising it without adding an entry would leave a null
    // function pointer at the end.
    static const std::array<MeasureColumn, 8> kColumns{{
        {"taps", "taps made (game length)", [](const Measures& m) { return double(m.taps); }},
        {"score", "score", [](const Measures& m) { return double(m.score); }},
        {"best_number", "best number reached", [](const Measures& m) { return double(m.bestNumber); }},
        {"merges", "merges", [](const Measures& m) { return double(m.merges); }},
        {"longest_chain", "longest chain", [](const Measures& m) { return double(m.longestChain); }},
        {"eliminations", "eliminations", [](const Measures& m) { return double(m.eliminations); }},
        {"stars", "stars earned", [](const Measures& m) { return double(m.stars); }},
        {"hit_max_taps", "share that hit the tap limit", [](const Measures& m) { return m.hitMaxTaps ? 1.0 : 0.0; }},
    }};
    return kColumns;
}

std::vector<double> ValuesOf(const std::vector<GameRow>& rows, const MeasureColumn& column) {
    std::vector<double> values;
    values.reserve(rows.size());
    for (const GameRow& row : rows) values.push_back(column.value(row.measures));
    return values;
}

std::pair<std::vector<double>, std::vector<double>> PairedValuesOf(const std::vector<GameRow>& a,
                                                                   const std::vector<GameRow>& b,
                                                                   const MeasureColumn& column) {
    std::pair<std::vector<double>, std::vector<double>> values;
    // Walks both sets at once and advances whichever index is behind, so rows out of order would
    // lose pairs. Indices 0, 1, 3 against 1, 2, 3 pair up games 1 and 3; the rest are dropped, and
    // both results have equal length.
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i].index < b[j].index) ++i;
        else if (b[j].index < a[i].index) ++j;
        else {
            values.first.push_back(column.value(a[i++].measures));
            values.second.push_back(column.value(b[j++].measures));
        }
    }
    return values;
}

}  // namespace chainup::simulate
