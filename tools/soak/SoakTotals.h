#pragma once
// What a soak run counts, summed over its seeds.
#include <cstdint>

namespace soak {

struct SoakTotals {
    std::int64_t taps = 0;       // taps sent to a board cell
    std::int64_t steps = 0;      // random actions of any kind
    std::int64_t losses = 0;     // games that reached the lose screen
    std::int64_t tryAgains = 0;  // presses of "Try again"
    std::int64_t pauses = 0;
    std::int64_t restarts = 0;         // quit, then the app again on the same folder
    std::int64_t kills = 0;            // the app gone without its quit, then again on the same folder
    std::int64_t checkedRestores = 0;  // restarts from a settled game whose board was compared
    std::int64_t crashes = 0;          // child processes that died; each is also a failure
    std::int64_t failures = 0;         // broken invariants, escaped exceptions, error log lines
    double gameSeconds = 0;            // virtual time played

    SoakTotals& operator+=(const SoakTotals& other);
};

}  // namespace soak
