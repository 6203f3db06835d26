/*
 * Advances tweens from the clock and tells when the next one ends. Step computes each fraction
 * from the start time rather than adding up frame times, applies it, and completes the tweens that
 * reached their duration. Finished tweens and those without a living target are erased after the
 * walk.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
bool Alive(const TweenData& tween) { return !tween.finished && tween.target && *tween.target; }
}  // namespace

void TweenRunner::Add(std::shared_ptr<TweenData> tween) { tweens_.push_back(std::move(tween)); }

void TweenRunner::Step() {
    // Tweens added during the step join tweens_ only, so they start at the next step.
    auto snapshot = std::exchange(stepTweens_, {});
    snapshot.assign(tweens_.begin(), tweens_.end());
    for (const auto& tween : snapshot) {
        if (!Alive(*tween)) continue;
        const double elapsed = clock_.time - tween->startTime;
        const float fraction =
            tween->duration <= 0 ? 1.0f : static_cast<float>(std::clamp(elapsed / tween->duration, 0.0, 1.0));
        // Tolerates clock rounding: for a duration of 0.5, an elapsed 0.4999995 is done and gets
        // exactly 1.
        const bool done = tween->duration <= 0 || elapsed + 1e-6 >= tween->duration;
        tween->apply(tween->Progress(done ? 1.0f : fraction));
        if (!done) continue;
        // Set before the callback, which thus sees the tween as inactive.
        tween->finished = true;
        // The target is checked again because apply may have destroyed it.
        if (tween->onComplete && tween->target && *tween->target) tween->onComplete();
    }
    snapshot.clear();
    stepTweens_ = std::move(snapshot);
    std::erase_if(tweens_, [](const auto& tween) { return !Alive(*tween); });
}

std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return Alive(*t); }));
}

std::optional<double> TweenRunner::NextEndTime() const {
    std::optional<double> next;
    for (const auto& tween : tweens_)
        if (Alive(*tween)) {
            const double end = tween->startTime + tween->duration;
            next = next ? std::min(*next, end) : end;
        }
    return next;
}

}  // namespace engine
