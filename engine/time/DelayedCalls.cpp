/*
 * Keeps pending operations in a list and runs the due ones from Step(). Step() first drops calls
 * whose owner is gone, then moves the due ones to a separate list, sorts them and runs them. An
 * operation may therefore schedule or cancel calls freely, and one it schedules waits for a later
 * step even with no delay.
 */
#include "engine/time/DelayedCalls.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Frame times add up with rounding: ten steps of 0.1 reach 0.9999999999999999, and without this
// slack a call due at 1 would slip a frame.
constexpr double kDueTolerance = 1e-6;
bool Alive(const std::shared_ptr<Object*>& owner) { return owner && *owner; }
}  // namespace

void DelayedCalls::Schedule(std::shared_ptr<Object*> owner, std::string name, float delay,
                            std::function<void()> operation) {
    calls_.push_back(
        {std::move(owner), std::move(name), clock_.time + std::max(0.0f, delay), nextOrder_++, std::move(operation)});
}

void DelayedCalls::Cancel(const Object& owner, const std::string& name) {
    std::erase_if(calls_, [&](const Call& c) { return c.owner == owner.Handle() && c.name == name; });
}

bool DelayedCalls::IsScheduled(const Object& owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.owner == owner.Handle() && c.name == name; });
}

void DelayedCalls::Step() {
    std::erase_if(calls_, [](const Call& c) { return !Alive(c.owner); });
    auto due = std::exchange(dueCalls_, {});
    for (auto it = calls_.begin(); it != calls_.end();) {
        if (clock_.time + kDueTolerance >= it->due) {
            due.push_back(std::move(*it));
            it = calls_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(),
              [](const Call& a, const Call& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    // Asked again for each call, since an earlier operation may have destroyed this owner.
    for (auto& call : due)
        if (Alive(call.owner)) call.operation();
    due.clear();
    dueCalls_ = std::move(due);
}

std::size_t DelayedCalls::PendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return Alive(c.owner); }));
}

std::optional<double> DelayedCalls::NextDueTime() const {
    std::optional<double> next;
    for (const auto& call : calls_)
        if (Alive(call.owner)) next = next ? std::min(*next, call.due) : call.due;
    return next;
}

}  // namespace engine
