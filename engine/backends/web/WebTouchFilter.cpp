#include "engine/backends/web/WebTouchFilter.h"

namespace engine {

std::optional<InputEvent::Kind> WebTouchFilter::Filter(Phase phase, long identifier) {
    if (phase == Phase::Start) {
        if (active_) return std::nullopt;
        active_ = identifier;
        return InputEvent::Kind::TouchDown;
    }
    if (active_ != identifier) return std::nullopt;
    switch (phase) {
        case Phase::Move: return InputEvent::Kind::TouchMove;
        case Phase::End: active_.reset(); return InputEvent::Kind::TouchUp;
        default: active_.reset(); return std::nullopt;
    }
}

}  // namespace engine
