#pragma once
// What the game hears of a touch screen's fingers, in the browser and on the desktop alike. The
// first finger down is the pointer until it lifts; fingers that join it meanwhile are ignored, so
// a two-finger touch taps once. The finger reaches the game as the left mouse button pressed,
// moved and released at its place, so the Click action's Tap rule (released within 0.2 s) holds
// for touches as for clicks. A cancelled touch (the system took it over) ends as a cancelled
// release: the press is over, and it never completes a tap.
#include <optional>

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

class TouchFilter {
public:
    enum class Phase { Start, Move, End, Cancel };

    // The event the game hears for this phase of the touch with this identifier, if any;
    // `position` in screen pixels, origin bottom-left; `time` the device's, in seconds.
    std::optional<InputEvent> Filter(Phase phase, long long identifier, Vector2 position, double time);
    bool tracking() const { return active_.has_value(); }

private:
    std::optional<long long> active_;
};

}  // namespace engine
