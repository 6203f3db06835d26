/*
 * Runs coroutine sequences. Start resumes a new one at once, and Step and StepEndOfFrame each make
 * a pass that resumes those whose wait is over. Resume carries a sequence to its next suspension
 * or its end, where Finish marks it and wakes the sequences waiting for it. Finishing leaves the
 * coroutine frame in place; Collect destroys it at the end of a pass. While a sequence runs, its
 * runner is the active one, from which the detail functions read time, frame and pass.
 */
#include "engine/time/SequenceRunner.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Absorbs the rounding of a clock that advances in float-sized steps.
constexpr double kWakeTolerance = 1e-6;

// Resumes nest when a running sequence starts or wakes another, so the previous runner is
// remembered and put back, also when an exception leaves the scope.
class ActiveScope {
public:
    ActiveScope(const SequenceRunner*& slot, const SequenceRunner* runner) : slot_(slot), previous_(slot) {
        slot_ = runner;
    }
    ~ActiveScope() { slot_ = previous_; }

private:
    const SequenceRunner*& slot_;
    const SequenceRunner* previous_;
};
}  // namespace

namespace detail {
double SequenceNow() { return SequenceRunner::Active() ? SequenceRunner::Active()->clock().time : 0.0; }
long long SequenceFrame() { return SequenceRunner::Active() ? SequenceRunner::Active()->clock().frameCount : 0; }
unsigned long long SequencePass() { return SequenceRunner::Active() ? SequenceRunner::Active()->pass() : 0; }
}  // namespace detail

SequenceRunner::~SequenceRunner() {
    for (auto& state : states_)
        if (state->handle) state->handle.destroy();
}

SequenceHandle SequenceRunner::Start(std::shared_ptr<Object*> owner, Sequence sequence) {
    auto state = sequence.Release();
    state->owner = std::move(owner);
    // Listed before the first step, so that StopAll already finds the sequence if that step stops
    // its own owner's sequences.
    states_.push_back(state);
    Resume(state);
    return SequenceHandle{state};
}

void SequenceRunner::StopAll(const Object& owner) {
    for (auto& state : states_)
        if (state->owner == owner.Handle() && !state->finished) Finish(state);
}

void SequenceRunner::Resume(const std::shared_ptr<SequenceState>& state) {
    ActiveScope scope(active_, this);
    state->wait = SequenceState::Wait::None;
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->handle.done()) Finish(state);
    // Rethrown only after Finish, so a sequence that failed still releases its waiters.
    if (state->error) std::rethrow_exception(std::exchange(state->error, nullptr));
}

void SequenceRunner::Finish(const std::shared_ptr<SequenceState>& state) {
    state->finished = true;
    // Moving the list out leaves it empty, so a second Finish, as when a sequence stops itself and
    // then runs to its end, wakes nobody twice.
    auto waiters = std::move(state->waiters);
    for (auto& weak : waiters)
        if (auto waiter = weak.lock(); waiter && !waiter->finished && waiter->wait == SequenceState::Wait::Sequence) {
            // The waiter resumes inside this call, not at the next pass. One whose owner is gone
            // is finished instead, which in turn releases its own waiters.
            if (waiter->OwnerAlive()) Resume(waiter);
            else Finish(waiter);
        }
}

bool SequenceRunner::Due(const SequenceState& state) const {
    if (state.suspendedInPass == pass_) return false;  // suspended during this very pass
    switch (state.wait) {
        // With a wake time of 2.0, a clock at 1.9999995 already counts as due.
        case SequenceState::Wait::Seconds: return clock_.time + kWakeTolerance >= state.wakeTime;
        case SequenceState::Wait::NextFrame: return clock_.frameCount > state.suspendedInFrame;
        case SequenceState::Wait::Until: return state.until();
        // Sequence waits end through Finish and end-of-frame waits through DueAtEndOfFrame.
        default: return false;
    }
}

bool SequenceRunner::DueAtEndOfFrame(const SequenceState& state) const {
    return state.wait == SequenceState::Wait::EndOfFrame && state.suspendedInPass != pass_;
}

void SequenceRunner::Step() { RunPass(&SequenceRunner::Due); }

void SequenceRunner::StepEndOfFrame() { RunPass(&SequenceRunner::DueAtEndOfFrame); }

// One pass: every sequence whose owner lives and whose wait `due` finds over resumes; the
// others of a dead owner are dropped.
void SequenceRunner::RunPass(bool (SequenceRunner::*due)(const SequenceState&) const) {
    ++pass_;
    // Sequences started during the pass join states_ only, so they wait for the next pass.
    auto snapshot = std::exchange(passStates_, {});
    // Walking a copy keeps the loop valid while resumed sequences add to states_.
    snapshot.assign(states_.begin(), states_.end());
    for (const auto& state : snapshot) {
        if (state->finished || state->running) continue;
        if (!state->OwnerAlive()) {
            Finish(state);
            continue;
        }
        if ((this->*due)(*state)) Resume(state);
    }
    snapshot.clear();
    passStates_ = std::move(snapshot);
    Collect();
}

// A finished sequence that is still running keeps its frame, since a coroutine may be destroyed
// only while suspended. The handle is cleared because a SequenceHandle can still share the state.
void SequenceRunner::Collect() {
    std::erase_if(states_, [](const std::shared_ptr<SequenceState>& state) {
        if (!state->finished || state->running) return false;
        state->handle.destroy();
        state->handle = {};
        return true;
    });
}

std::size_t SequenceRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished && s->OwnerAlive(); }));
}

// Earliest wake time among the timed waits of living owners, empty if there are none: waits until
// 3.0 and 2.5 give 2.5.
std::optional<double> SequenceRunner::NextWakeTime() const {
    std::optional<double> next;
    for (const auto& state : states_)
        if (!state->finished && state->OwnerAlive() && state->wait == SequenceState::Wait::Seconds)
            next = next ? std::min(*next, state->wakeTime) : state->wakeTime;
    return next;
}

bool SequenceRunner::HasFrameWaiters() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) {
        using W = SequenceState::Wait;
        return !s->finished && s->OwnerAlive() &&
               (s->wait == W::NextFrame || s->wait == W::EndOfFrame || s->wait == W::Until);
    });
}

}  // namespace engine
