#pragma once
// Waits for an SDL event, for at most a given time or without a deadline, leaving the event in
// the queue. Video drivers that can wake a wait (X11, Wayland) get SDL's own wait, which a quit
// signal ends only through an event (SdlQuitSignalWake). Under the dummy and offscreen drivers
// SDL's wait checks the queue every millisecond, which keeps an idle game busy; there the wait
// sleeps in steps of kPollStepSeconds instead, checking the queue between steps, so an event
// (pushed by another thread: those drivers have no others) is seen within a step, and so is a
// quit signal.
#include <optional>

namespace engine {

class SdlEventWait {
public:
    static constexpr double kPollStepSeconds = 0.01;

    // For the video driver SDL runs now.
    SdlEventWait();

    // Without `seconds`, until an event comes.
    void Wait(std::optional<double> seconds) const;
    bool polls() const { return polls_; }

private:
    bool polls_;
};

}  // namespace engine
