#pragma once
// The process-wide publish/subscribe table that carries the game's events by name.
//
// A listener is an (object, member function) pair taking 0 to 3 arguments; every listener of one
// event shares one signature, checked at run time. Delivery is synchronous, in subscription order,
// from a snapshot taken when the event is published, so listeners may publish again (delivered at
// once, nested) and may subscribe or unsubscribe anyone while a delivery is under way.
//
//     EventBus::Subscribe(Message::OnTapUpdate, this, &TapManager::UpdateTaps);
//     EventBus::Publish(Message::OnTapUpdate, tapsLeft);
//     EventBus::Unsubscribe(Message::OnTapUpdate, this, &TapManager::UpdateTaps);
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace game {

// Subscribing or unsubscribing with a signature the event's listeners don't share, or
// unsubscribing from an event that has no listener.
class ListenerError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Publishing with argument types the listeners don't take, or with no listener while the bus
// requires listeners.
class BroadcastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The readable name of an argument type in the bus's error messages. Types register their own
// name with CHAINUP_EVENT_TYPE_NAME next to their definition; others show their typeid name.
template <class T>
struct EventTypeName {
    static std::string Name() { return typeid(T).name(); }
};

template <class T>
struct EventTypeName<T*> {
    static std::string Name() { return EventTypeName<T>::Name() + "*"; }
};

}  // namespace game

// Registers the readable name of an event argument type; use at global namespace scope.
#define CHAINUP_EVENT_TYPE_NAME(Type, Text)        \
    template <>                                    \
    struct game::EventTypeName<Type> {             \
        static std::string Name() { return Text; } \
    }

CHAINUP_EVENT_TYPE_NAME(int, "int");
CHAINUP_EVENT_TYPE_NAME(bool, "bool");
CHAINUP_EVENT_TYPE_NAME(float, "float");
CHAINUP_EVENT_TYPE_NAME(std::string, "string");
CHAINUP_EVENT_TYPE_NAME(engine::Vector3, "Vector3");

namespace game {

class EventBus {
public:
    enum class Mode {
        ListenersNotRequired,  // publishing an event nobody hears does nothing (the default)
        ListenersRequired,     // publishing an event nobody hears is a BroadcastError
    };

    EventBus() = delete;

    // Chosen once at start-up, before anything is published.
    static void SetMode(Mode mode);

    template <class Object, class Receiver, class... Params>
    static void Subscribe(std::string_view name, Object* object, void (Receiver::*method)(Params...)) {
        auto listener = std::make_shared<MemberListener<Receiver, Params...>>(object, method);
        AddListener(name, SignatureOf<std::decay_t<Params>...>(), std::move(listener));
    }

    // Removes the most recently added equal listener: same object, same member function.
    template <class Object, class Receiver, class... Params>
    static void Unsubscribe(std::string_view name, Object* object, void (Receiver::*method)(Params...)) {
        const MemberListener<Receiver, Params...> listener(object, method);
        RemoveListener(name, SignatureOf<std::decay_t<Params>...>(), listener);
    }

    // The published signature is exactly the decayed types of the arguments given.
    template <class... Args>
    static void Publish(std::string_view name, const Args&... args) {
        using Target = Invoker<std::decay_t<Args>...>;
        for (const auto& listener : Snapshot(name, SignatureOf<std::decay_t<Args>...>()))
            static_cast<const Target&>(*listener).Invoke(args...);
    }

    static std::size_t ListenerCount(std::string_view name);

private:
    struct Signature {
        std::type_index type;
        std::string (*describe)();
    };

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual bool Equals(const Listener& other) const = 0;
    };

    template <class... Args>
    class Invoker : public Listener {
    public:
        virtual void Invoke(const Args&... args) const = 0;
    };

    template <class Receiver, class... Params>
    class MemberListener final : public Invoker<std::decay_t<Params>...> {
        static_assert(sizeof...(Params) <= 3, "an event carries at most three arguments");
        static_assert((... && (!std::is_reference_v<Params> || std::is_const_v<std::remove_reference_t<Params>>)),
                      "event handlers take their arguments by value or by const reference");

    public:
        using Method = void (Receiver::*)(Params...);

        MemberListener(Receiver* receiver, Method handler) : object(receiver), method(handler) {}

        void Invoke(const std::decay_t<Params>&... args) const override { (object->*method)(args...); }

        bool Equals(const Listener& other) const override {
            const auto* same = dynamic_cast<const MemberListener*>(&other);
            return same && same->object == object && same->method == method;
        }

    private:
        Receiver* object;
        Method method;
    };

    template <class... Args>
    static Signature SignatureOf() {
        return {typeid(void(Args...)), &Describe<Args...>};
    }

    template <class... Args>
    static std::string Describe() {
        std::string text;
        ((text += (text.empty() ? "" : ", ") + EventTypeName<Args>::Name()), ...);
        return "void(" + text + ")";
    }

    struct Entry;
    static std::map<std::string, Entry, std::less<>>& Table();

    static void AddListener(std::string_view name, const Signature& signature,
                            std::shared_ptr<const Listener> listener);
    static void RemoveListener(std::string_view name, const Signature& signature, const Listener& listener);
    static std::vector<std::shared_ptr<const Listener>> Snapshot(std::string_view name, const Signature& signature);
};

}  // namespace game
