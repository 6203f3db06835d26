#include "game/core/EventBus.h"

#include <algorithm>

namespace game {

namespace {

EventBus::Mode deliveryMode = EventBus::Mode::ListenersNotRequired;

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace

struct EventBus::Entry {
    Signature signature;
    std::vector<std::shared_ptr<const Listener>> listeners;
};

std::map<std::string, EventBus::Entry, std::less<>>& EventBus::Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

void EventBus::SetMode(Mode mode) { deliveryMode = mode; }

std::size_t EventBus::ListenerCount(std::string_view name) {
    const auto found = Table().find(name);
    return found == Table().end() ? 0 : found->second.listeners.size();
}

void EventBus::AddListener(std::string_view name, const Signature& signature,
                           std::shared_ptr<const Listener> listener) {
    auto found = Table().find(name);
    if (found == Table().end()) found = Table().emplace(std::string(name), Entry{signature, {}}).first;
    Entry& entry = found->second;
    if (entry.signature.type != signature.type)
        throw ListenerError("Cannot subscribe to " + Quoted(name) + ": its listeners take " +
                            entry.signature.describe() + ", the new listener takes " + signature.describe());
    entry.listeners.push_back(std::move(listener));
}

void EventBus::RemoveListener(std::string_view name, const Signature& signature, const Listener& listener) {
    const auto found = Table().find(name);
    if (found == Table().end())
        throw ListenerError("Cannot unsubscribe from " + Quoted(name) + ": it has no listeners");
    auto& listeners = found->second.listeners;
    if (found->second.signature.type != signature.type)
        throw ListenerError("Cannot unsubscribe from " + Quoted(name) + ": its listeners take " +
                            found->second.signature.describe() + ", the listener to remove takes " +
                            signature.describe());
    const auto latest = std::find_if(listeners.rbegin(), listeners.rend(),
                                     [&](const auto& present) { return present->Equals(listener); });
    if (latest == listeners.rend()) return;
    listeners.erase(std::next(latest).base());
    if (listeners.empty()) Table().erase(found);
}

std::vector<std::shared_ptr<const EventBus::Listener>> EventBus::Snapshot(std::string_view name,
                                                                          const Signature& signature) {
    const auto found = Table().find(name);
    if (found == Table().end()) {
        if (deliveryMode == Mode::ListenersRequired)
            throw BroadcastError("Cannot publish " + Quoted(name) + ": it has no listeners and listeners are required");
        return {};
    }
    const Entry& entry = found->second;
    if (entry.signature.type != signature.type)
        throw BroadcastError("Cannot publish " + Quoted(name) + " with " + signature.describe() +
                             ": its listeners take " + entry.signature.describe());
    return entry.listeners;
}

}  // namespace game
