#pragma once
// Advances the tweens of one scene, in the order they were started. The current scene names its
// runner as the current one: tweens of plain values (Tween::Float...) go there.
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenRunner {
public:
    explicit TweenRunner(const Clock& clock) : clock_(clock) {}

    static TweenRunner* Current() { return current_; }
    static void SetCurrent(TweenRunner* runner) { current_ = runner; }

    void Add(std::shared_ptr<TweenData> tween);
    void Step();
    std::size_t ActiveCount() const;
    std::optional<double> NextEndTime() const;
    const Clock& clock() const { return clock_; }

private:
    const Clock& clock_;
    std::vector<std::shared_ptr<TweenData>> tweens_;
    // The tweens a step walks, kept between steps for its capacity: a frame allocates nothing.
    std::vector<std::shared_ptr<TweenData>> stepTweens_;
    static inline TweenRunner* current_ = nullptr;
};

}  // namespace engine
