/*
 * Blocks until an event is queued or the time is up, through SDL's own wait or a polling loop. The
 * constructor chooses once from the current video driver, so SDL's video must already be running.
 */
#include "engine/backends/sdl/SdlEventWait.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/backends/QuitSignals.h"

namespace engine {

namespace {

bool DriverCannotWakeAWait() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "offscreen") == 0);
}

bool EventQueued() {
    // Peeking does not gather new events by itself, so the queue is pumped first.
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

}  // namespace

SdlEventWait::SdlEventWait() : polls_(DriverCannotWakeAWait()) {}

void SdlEventWait::Wait(std::optional<double> seconds) const {
    if (!polls_) {
        // A timed wait is rounded up to whole milliseconds, at least 1: 0.0042 s waits up to 5 ms.
        if (!seconds) SDL_WaitEvent(nullptr);
        else SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(*seconds * 1000))));
        return;
    }
    using Clock = std::chrono::steady_clock;
    const auto end = seconds ? std::optional(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                                std::chrono::duration<double>(*seconds)))
                             : std::nullopt;
    while (!EventQueued() && !QuitSignals::Received()) {
        // Without a deadline a full step is always left, so only an event or a quit signal ends
        // the loop.
        const double left = end ? std::chrono::duration<double>(*end - Clock::now()).count() : kPollStepSeconds;
        if (left <= 0) return;
        QuitSignals::Sleep(std::min(left, kPollStepSeconds));
    }
}

}  // namespace engine
