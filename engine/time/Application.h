#pragma once
// Frame pacing asked of the platform: the target frame rate (frames per second; 0 or less:
// as fast as possible) and the vertical-sync count (0: off). The SDL backend honours them.
// Also the requests the game makes of the platform between frames: quit (as a closed window
// does, with the quit callbacks) and a switch of full screen.
#include <utility>

namespace engine {

class Application {
public:
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count; }
    static int vSyncCount() { return vSyncCount_; }

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ToggleFullScreen() { fullScreenToggleRequested_ = !fullScreenToggleRequested_; }
    // True once per request: the platform carries it out.
    static bool TakeFullScreenToggle() { return std::exchange(fullScreenToggleRequested_, false); }
    // A new run of the platform starts with no request.
    static void ForgetRequests() { quitRequested_ = fullScreenToggleRequested_ = false; }

private:
    static inline bool quitRequested_ = false;
    static inline bool fullScreenToggleRequested_ = false;
    static inline int targetFrameRate_ = -1;
    static inline int vSyncCount_ = 0;
};

}  // namespace engine
