#pragma once
// Operations scheduled to run once after a delay, each owned by an object and dropped if the
// object is destroyed first. Calls due in the same frame run in the order they fall due.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/time/Clock.h"

namespace engine {

class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

    void Schedule(std::shared_ptr<Object*> owner, std::string name, float delay, std::function<void()> operation);
    void Cancel(const Object& owner, const std::string& name);
    bool IsScheduled(const Object& owner, const std::string& name) const;

    void Step();
    std::size_t PendingCount() const;
    std::optional<double> NextDueTime() const;

private:
    struct Call {
        std::shared_ptr<Object*> owner;
        std::string name;
        double due;
        unsigned long long order;
        std::function<void()> operation;
    };
    const Clock& clock_;
    std::vector<Call> calls_;
    // The calls a step runs, kept between steps for its capacity: a frame allocates nothing.
    std::vector<Call> dueCalls_;
    unsigned long long nextOrder_ = 0;
};

}  // namespace engine
