#pragma once
// Refers to a started sequence: ask whether it still runs, or co_await it from another
// sequence to wait until it has ended.
#include <coroutine>
#include <memory>

#include "engine/time/SequenceState.h"

namespace engine {

class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<SequenceState> state) : state_(std::move(state)) {}

    bool IsRunning() const { return state_ && !state_->finished; }

    bool await_ready() const noexcept { return !IsRunning(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        auto& self = *awaiting.promise().state;
        self.wait = SequenceState::Wait::Sequence;
        state_->waiters.push_back(awaiting.promise().state);
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<SequenceState> state_;
};

}  // namespace engine
