/*
 * Reports one finger at a time as left-button mouse events, remembering its identifier from Start
 * until End or Cancel.
 */
#include "engine/backends/web/WebTouchFilter.h"

namespace engine {

std::optional<InputEvent> WebTouchFilter::Filter(Phase phase, long identifier, Vector2 position) {
    InputEvent event;
    event.position = position;
    event.kind = InputEvent::Kind::MouseButton;
    if (phase == Phase::Start) {
        if (active_) return std::nullopt;
        active_ = identifier;
        event.down = true;
        return event;
    }
    // With no finger tracked, active_ is empty and differs from every identifier, so stray phases
    // stop here too.
    if (active_ != identifier) return std::nullopt;
    switch (phase) {
        case Phase::Move: event.kind = InputEvent::Kind::MouseMove; return event;
        // down keeps its default of false, which makes this the release.
        case Phase::End: active_.reset(); return event;
        default: active_.reset(); return std::nullopt;
    }
}

}  // namespace engine
