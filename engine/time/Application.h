#pragma once
// Frame pacing asked of the platform: the target frame rate (frames per second; 0 or less:
// as fast as possible) and the vertical-sync count (0: off). The SDL backend honours them.
namespace engine {

class Application {
public:
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count; }
    static int vSyncCount() { return vSyncCount_; }

private:
    static inline int targetFrameRate_ = -1;
    static inline int vSyncCount_ = 0;
};

}  // namespace engine
