#pragma once
// Spaces out the writes that wait for the disk. A write that is renamed into place already
// survives a killed process (the page cache outlives it); waiting for the disk only guards
// against a power cut, and costs more than the rest of a turn. A pacer lets one such write
// through per interval: a player whose turns take longer than that still has every turn synced,
// and a burst of quick turns syncs once per interval.
#include <chrono>
#include <optional>

namespace engine {

class SyncPacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit SyncPacer(Clock::duration interval) : interval_(interval) {}

    // Whether a write at `now` should sync; the first always does, and each one that does
    // starts a new interval.
    bool Due(Clock::time_point now);

private:
    Clock::duration interval_;
    std::optional<Clock::time_point> lastSync_;
};

}  // namespace engine
