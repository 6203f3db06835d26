#pragma once
// The process-wide publish/subscribe table that carries the game's events (game/core/Events.h).
//
// An event is a small struct carrying its arguments; a listener is a member function taking that
// struct by const reference, so the compiler checks both ends. Delivery is synchronous, in
// subscription order, from a snapshot taken when the event is published, so listeners may publish
// again (delivered at once, nested) and may subscribe or unsubscribe anyone while a delivery is
// under way.
//
//     EventBus::Subscribe<&TapManager::UpdateTaps>(this);    // void UpdateTaps(const event::TapsChanged&)
//     EventBus::Publish(event::TapsChanged{tapsLeft});
//     EventBus::Unsubscribe<&TapManager::UpdateTaps>(this);
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace game {

// Unsubscribing from an event that has no listener.
class ListenerError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Publishing with no listener while the bus requires listeners.
class BroadcastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An event names itself for logs and analytics.
template <class Event>
concept BusEvent = requires {
    { Event::kName } -> std::convertible_to<std::string_view>;
};

class EventBus {
public:
    enum class Mode {
        ListenersNotRequired,  // publishing an event nobody hears does nothing (the default)
        ListenersRequired,     // publishing an event nobody hears is a BroadcastError
    };

    EventBus() = delete;

    // Chosen once at start-up, before anything is published.
    static void SetMode(Mode mode);

    template <auto Method, class Object>
    static void Subscribe(Object* object) {
        using Handler = HandlerOf<decltype(Method)>;
        Listeners<typename Handler::Event>().push_back(MakeListener<Method, Handler>(object));
    }

    // Removes the most recently added equal listener: same object, same member function.
    template <auto Method, class Object>
    static void Unsubscribe(Object* object) {
        using Handler = HandlerOf<decltype(Method)>;
        using Event = typename Handler::Event;
        auto& listeners = Listeners<Event>();
        if (listeners.empty()) ThrowNothingToLeave(Event::kName);
        const Listener<Event> leaving = MakeListener<Method, Handler>(object);
        const auto latest = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener<Event>& present) {
            return present.object == leaving.object && present.invoke == leaving.invoke;
        });
        if (latest != listeners.rend()) listeners.erase(std::next(latest).base());
    }

    template <BusEvent Event>
    static void Publish(const Event& event) {
        const std::vector<Listener<Event>> snapshot = Listeners<Event>();
        if (snapshot.empty() && ListenersAreRequired()) ThrowUnheard(Event::kName);
        for (const Listener<Event>& listener : snapshot) listener.invoke(listener.object, event);
    }

    template <BusEvent Event>
    static std::size_t ListenerCount() {
        return Listeners<Event>().size();
    }

    // Each listener as "Class::Method", in subscription order.
    template <BusEvent Event>
    static std::vector<std::string_view> ListenerNames() {
        std::vector<std::string_view> names;
        for (const Listener<Event>& listener : Listeners<Event>()) names.push_back(listener.name);
        return names;
    }

private:
    template <class Event>
    struct Listener {
        void* object;
        void (*invoke)(void* object, const Event& event);
        std::string_view name;
    };

    template <class Method>
    struct HandlerOf {
        static_assert(sizeof(Method) == 0, "a listener is a member function void(const Event&)");
    };

    template <class Class, BusEvent Heard>
    struct HandlerOf<void (Class::*)(const Heard&)> {
        using Receiver = Class;
        using Event = Heard;
    };

    template <BusEvent Event>
    static std::vector<Listener<Event>>& Listeners() {
        static std::vector<Listener<Event>> listeners;
        return listeners;
    }

    template <auto Method, class Handler, class Object>
    static Listener<typename Handler::Event> MakeListener(Object* object) {
        typename Handler::Receiver* receiver = object;
        return {receiver, &Invoke<Method, Handler>, NameOf<Method>()};
    }

    template <auto Method, class Handler>
    static void Invoke(void* object, const typename Handler::Event& event) {
        (static_cast<typename Handler::Receiver*>(object)->*Method)(event);
    }

    // "Class::Method", read from the compiler's name of this function (GCC and Clang both write
    // "Method = &ns::Class::Method" in it).
    template <auto Method>
    static std::string_view NameOf() {
        return ShortName(__PRETTY_FUNCTION__);
    }

    static std::string_view ShortName(std::string_view signature);
    static bool ListenersAreRequired();
    [[noreturn]] static void ThrowNothingToLeave(std::string_view event);
    [[noreturn]] static void ThrowUnheard(std::string_view event);
};

}  // namespace game
