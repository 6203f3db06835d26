#pragma once
// A timed sequence: a C++20 coroutine stepped by the frame loop. It reads like the steps it
// performs and waits with co_await on one of the waits below or on another sequence's handle:
//
//   Sequence Blink(Ref<GameObject> lamp) {
//       co_await WaitForSeconds{0.5f};
//       lamp->SetActive(false);
//   }
//
// Nothing runs until Component::StartSequence takes it; its first step then runs at once.
//
// g++ 12 destroys a lambda twice when it is written inside a co_await expression and captures
// anything with a destructor. Name the lambda first:
//   auto landed = [star] { return !star; };
//   co_await WaitUntil{landed};
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/time/SequenceState.h"

namespace engine {

class Sequence {
public:
    struct promise_type {
        std::shared_ptr<SequenceState> state = std::make_shared<SequenceState>();

        Sequence get_return_object() {
            auto handle = std::coroutine_handle<promise_type>::from_promise(*this);
            state->handle = handle;
            return Sequence{handle};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { state->error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the runner, which destroys it when it is done.
    std::shared_ptr<SequenceState> Release() {
        auto state = handle_.promise().state;
        handle_ = {};
        return state;
    }

private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {
// Every wait reads the clock of the scene that steps the sequence.
double SequenceNow();
long long SequenceFrame();
unsigned long long SequencePass();

inline void Suspend(Sequence::Handle h, SequenceState::Wait wait) {
    auto& state = *h.promise().state;
    state.wait = wait;
    state.suspendedInFrame = SequenceFrame();
    state.suspendedInPass = SequencePass();
}
}  // namespace detail

// Resumes in the first sequence step at or after now + seconds.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        detail::Suspend(h, SequenceState::Wait::Seconds);
        h.promise().state->wakeTime = detail::SequenceNow() + seconds;
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame's sequence step.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { detail::Suspend(h, SequenceState::Wait::NextFrame); }
    void await_resume() const noexcept {}
};

// Resumes after this frame has been drawn.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { detail::Suspend(h, SequenceState::Wait::EndOfFrame); }
    void await_resume() const noexcept {}
};

// Resumes in the first sequence step, from the next one on, in which the condition holds.
// A class with a constructor rather than an aggregate, which g++ 12 would also destroy twice.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        detail::Suspend(h, SequenceState::Wait::Until);
        h.promise().state->until = condition_;
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition_;
};

}  // namespace engine
