/*
 * Turns one finger's phases into mouse events; active_ holds its identifier from Start until End
 * or Cancel.
 */
#include "engine/backends/TouchFilter.h"

namespace engine {

std::optional<InputEvent> TouchFilter::Filter(Phase phase, long long identifier, Vector2 position, double time) {
    InputEvent event;
    event.position = position;
    event.time = time;
    event.kind = InputEvent::Kind::MouseButton;
    if (phase == Phase::Start) {
        if (active_) return std::nullopt;
        active_ = identifier;
        event.down = true;
        return event;
    }
    // An empty active_ equals no identifier, so phases arriving while no finger is tracked are
    // dropped too.
    if (active_ != identifier) return std::nullopt;
    switch (phase) {
        case Phase::Move: event.kind = InputEvent::Kind::MouseMove; return event;
        case Phase::Cancel: event.cancelled = true; [[fallthrough]];
        default: active_.reset(); return event;
    }
}

}  // namespace engine
