/*
 * Measures from the last granted sync; a refusal leaves that moment unchanged.
 */
#include "engine/storage/SyncPacer.h"

namespace engine {

bool SyncPacer::Due(Clock::time_point now) {
    if (lastSync_ && now - *lastSync_ < interval_) return false;
    lastSync_ = now;
    return true;
}

}  // namespace engine
