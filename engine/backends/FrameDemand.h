#pragma once
// Whether the window needs a frame now, or may sleep in the event wait. A frame is needed while
// something changes by itself every frame (tweens, sequences that wait frame by frame, a playing
// animation, particles, a fading trail), when input or a window change has arrived, when a timed
// event falls due, and once more after any of these: what a frame's late passes (sequences,
// tweens, delayed calls) change reaches the components' updates only in the next frame.
// Otherwise the loop sleeps until the next timed event, or until an event arrives. Shared by the
// window's loop and the browser's.
#include <optional>

namespace engine {

class Scene;

struct FrameDemand {
    bool changingEveryFrame = false;
    bool eventsArrived = false;
    bool lastFrameBusy = false;
    // Game seconds until the next timed event, counting the time owed since the last frame;
    // empty when nothing is timed.
    std::optional<double> secondsToWakeUp;

    // The demand of `scene`, with what the platform saw since its last frame: renderers that
    // marked FrameActivity, arrived events, and whether that frame was busy.
    static FrameDemand Of(Scene& scene, bool renderersMoved, bool eventsArrived, bool lastFrameBusy,
                          double owedSeconds);

    // Something asks for this frame by itself (not only as the frame after a busy one).
    bool Busy() const;
    bool NeedsFrame() const { return Busy() || lastFrameBusy; }
};

}  // namespace engine
