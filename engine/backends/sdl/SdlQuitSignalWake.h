#pragma once
// While one lives, a quit signal (see QuitSignals) also becomes an SDL_QUIT event, so that SDL's
// event wait, which a signal does not end, ends at once: the loop can sleep without a deadline
// and still quit in order. A thread waits for the signal and pushes the event.
#include <thread>

namespace engine {

class SdlQuitSignalWake {
public:
    // Needs SDL's events and a live QuitSignals. Throws std::system_error without a descriptor left.
    SdlQuitSignalWake();
    ~SdlQuitSignalWake();
    SdlQuitSignalWake(const SdlQuitSignalWake&) = delete;
    SdlQuitSignalWake& operator=(const SdlQuitSignalWake&) = delete;

private:
    int stopRead_ = -1, stopWrite_ = -1;  // the destructor's byte ends the thread's wait
    std::thread thread_;
};

}  // namespace engine
