/*
 * Adds another set of totals field by field; a new counter needs its own line here, or it stays
 * out of the sum over the seeds.
 */
#include "tools/soak/SoakTotals.h"

namespace soak {

SoakTotals& SoakTotals::operator+=(const SoakTotals& other) {
    taps += other.taps;
    steps += other.steps;
    losses += other.losses;
    tryAgains += other.tryAgains;
    pauses += other.pauses;
    restarts += other.restarts;
    kills += other.kills;
    checkedRestores += other.checkedRestores;
    crashes += other.crashes;
    failures += other.failures;
    gameSeconds += other.gameSeconds;
    return *this;
}

}  // namespace soak
