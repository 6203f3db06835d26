/*
 * Gathers the scene's and the platform's reasons for a frame into one value, which Busy then
 * judges.
 */
#include "engine/backends/FrameDemand.h"

#include "engine/scene/Scene.h"

namespace engine {

FrameDemand FrameDemand::Of(Scene& scene, bool renderersMoved, bool eventsArrived, bool lastFrameBusy,
                            double owedSeconds) {
    FrameDemand demand;
    demand.changingEveryFrame = renderersMoved || scene.tweens().ActiveCount() > 0 || scene.HasFrameWaiters();
    demand.eventsArrived = eventsArrived;
    demand.lastFrameBusy = lastFrameBusy;
    // With the next event at 12.0, the clock at 11.5 and 0.75 owed, this gives -0.25, which Busy
    // takes as due.
    if (const auto next = scene.NextWakeUp()) demand.secondsToWakeUp = *next - scene.clock().time - owedSeconds;
    return demand;
}

bool FrameDemand::Busy() const {
    return changingEveryFrame || eventsArrived || (secondsToWakeUp && *secondsToWakeUp <= 0);
}

}  // namespace engine
