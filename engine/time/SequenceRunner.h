#pragma once
// Steps the timed sequences of one scene. A sequence's first step runs inside Start; later
// steps run in the frame's sequence pass (timed, next-frame and condition waits) or its
// end-of-frame pass. A sequence whose owner object is destroyed is dropped at its next wait.
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Sequence.h"
#include "engine/time/SequenceHandle.h"

namespace engine {

class SequenceRunner {
public:
    explicit SequenceRunner(const Clock& clock) : clock_(clock) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    SequenceHandle Start(std::shared_ptr<Object*> owner, Sequence sequence);
    void StopAll(const Object& owner);

    void Step();            // timed, next-frame and condition waits that are due
    void StepEndOfFrame();  // end-of-frame waits

    std::size_t RunningCount() const;
    std::optional<double> NextWakeTime() const;
    // True while some sequence waits for a frame or a condition, which no clock jump can skip.
    bool HasFrameWaiters() const;

    static const SequenceRunner* Active() { return active_; }
    const Clock& clock() const { return clock_; }
    unsigned long long pass() const { return pass_; }

private:
    void Resume(const std::shared_ptr<SequenceState>& state);
    void Finish(const std::shared_ptr<SequenceState>& state);
    bool Due(const SequenceState& state) const;
    bool DueAtEndOfFrame(const SequenceState& state) const;
    void RunPass(bool (SequenceRunner::*due)(const SequenceState&) const);
    void Collect();

    const Clock& clock_;
    std::vector<std::shared_ptr<SequenceState>> states_;
    // The states a pass walks, kept between passes for its capacity: a frame allocates nothing.
    std::vector<std::shared_ptr<SequenceState>> passStates_;
    unsigned long long pass_ = 0;
    static inline const SequenceRunner* active_ = nullptr;
};

}  // namespace engine
