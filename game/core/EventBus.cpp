/*
 * Holds the parts of the bus that depend on no event type: the delivery mode, the two throwing
 * paths and the shortening of listener names.
 */
#include "game/core/EventBus.h"

#include <string>

namespace game {

namespace {

EventBus::Mode deliveryMode = EventBus::Mode::ListenersNotRequired;

}  // namespace

void EventBus::SetMode(Mode mode) { deliveryMode = mode; }

bool EventBus::ListenersAreRequired() { return deliveryMode == Mode::ListenersRequired; }

void EventBus::ThrowNothingToLeave(std::string_view event) {
    throw ListenerError("Cannot unsubscribe from \"" + std::string(event) + "\": it has no listeners");
}

void EventBus::ThrowUnheard(std::string_view event) {
    throw BroadcastError("Cannot publish \"" + std::string(event) +
                         "\": it has no listeners and listeners are required");
}

// Turns "... Method = &game::TapManager::UpdateTaps]" into "TapManager::UpdateTaps". The result is
// a view into `signature`, so that text must outlive it.
std::string_view EventBus::ShortName(std::string_view signature) {
    constexpr std::string_view kMarker = "Method = &";
    const std::size_t start = signature.find(kMarker);
    if (start == std::string_view::npos) return signature;
    std::string_view name = signature.substr(start + kMarker.size());
    name = name.substr(0, name.find_first_of(";]"));
    // Keep the class and the method: namespaces say nothing the list needs.
    const std::size_t method = name.rfind("::");
    // Stopping at 0 also keeps `method - 1` below from wrapping round to the largest size.
    if (method == std::string_view::npos || method == 0) return name;
    const std::size_t owner = name.rfind("::", method - 1);
    return owner == std::string_view::npos ? name : name.substr(owner + 2);
}

}  // namespace game
