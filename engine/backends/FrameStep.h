#pragma once
// The game time a window frame covers: the real time since the last frame, capped so that a
// stall (a slow frame, a debugger) resumes time rather than leaps it. After the loop slept on a
// still board the cap rises to the time left before the next timed event, so that game time
// catches up with the sleep and the event falls due; it never leaps past that event by more
// than a normal frame would.
#include <optional>

namespace engine {

inline constexpr double kMaxFrameSeconds = 0.25;

double FrameStepSeconds(double elapsedSeconds, bool afterStillSleep, std::optional<double> secondsToNextEvent);

}  // namespace engine
