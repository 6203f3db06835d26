#pragma once
// Book-keeping of one running timed sequence, shared by the runner, the coroutine's promise
// and any SequenceHandle that refers to it.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

struct SequenceState {
    enum class Wait { None, Seconds, NextFrame, EndOfFrame, Until, Sequence };

    std::coroutine_handle<> handle;
    std::shared_ptr<Object*> owner;  // the sequence dies with this object
    Wait wait = Wait::None;
    double wakeTime = 0;
    long long suspendedInFrame = 0;
    unsigned long long suspendedInPass = 0;
    std::function<bool()> until;
    std::vector<std::weak_ptr<SequenceState>> waiters;  // sequences waiting for this one to end
    std::exception_ptr error;
    bool running = false;
    bool finished = false;  // ended normally or stopped; the frame may still await destruction

    bool OwnerAlive() const { return owner && *owner; }
};

}  // namespace engine
