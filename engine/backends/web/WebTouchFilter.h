#pragma once
// Which of the browser's touches the game hears: the first finger down is the pointer until it
// lifts; fingers that join it meanwhile are ignored, so a two-finger touch taps once. A cancelled
// touch (the browser took it over) is dropped unheard: it never completes a tap.
#include <optional>

#include "engine/input/InputEvent.h"

namespace engine {

class WebTouchFilter {
public:
    enum class Phase { Start, Move, End, Cancel };

    // The event the game hears for this phase of the touch with this identifier, if any.
    std::optional<InputEvent::Kind> Filter(Phase phase, long identifier);
    bool tracking() const { return active_.has_value(); }

private:
    std::optional<long> active_;
};

}  // namespace engine
