/*
 * Keeps callbacks in the order added, each under a token from a rising counter.
 */
#include "engine/ui/UIEvent.h"

namespace engine {

int UIEvent::AddListener(Listener listener) {
    listeners_.emplace_back(nextToken_, std::move(listener));
    return nextToken_++;
}

void UIEvent::RemoveListener(int token) {
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void UIEvent::Invoke() const {
    // Calling from a copy lets listeners change the list mid-loop.
    const auto snapshot = listeners_;
    for (const auto& [token, listener] : snapshot) listener();
}

}  // namespace engine
