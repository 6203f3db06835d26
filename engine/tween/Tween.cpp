/*
 * Builds tweens and hands them to a runner. Each factory wraps its start and end values in an
 * apply closure that takes eased progress, and the constructor stamps the start time and registers
 * the data. The Tween and the runner share one TweenData, so the setters and Kill also act on a
 * tween already under way, and dropping the Tween does not stop it.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/TweenRunner.h"

namespace engine {

// A curve takes precedence over the named ease.
float TweenData::Progress(float fraction) const {
    return curve ? curve->Evaluate(fraction) : engine::Evaluate(ease, fraction);
}

Tween::Tween(TweenRunner& runner, Object& target, float duration, std::function<void(float)> apply)
    : data_(std::make_shared<TweenData>()) {
    data_->target = target.Handle();
    data_->startTime = runner.clock().time;
    data_->duration = duration;
    data_->apply = std::move(apply);
    runner.Add(data_);
}

// The start is read now, not at the first step. The closure holds a reference to the transform,
// which must therefore live as long as tweenOwner(), the object whose end stops the tween.
Tween Tween::Move(TweenableTransform& transform, Vector3 target, float duration) {
    const Vector3 from = transform.position();
    return Tween(transform.tweenRunner(), transform.tweenOwner(), duration,
                 [&transform, from, target](float p) { transform.SetPosition(Vector3::Lerp(from, target, p)); });
}

Tween Tween::Jump(TweenableTransform& transform, Vector3 target, float jumpHeight, int numJumps, float duration) {
    const Vector3 from = transform.position();
    const int jumps = numJumps < 1 ? 1 : numJumps;
    return Tween(transform.tweenRunner(), transform.tweenOwner(), duration,
                 [&transform, from, target, jumpHeight, jumps](float p) {
                     const float hop = p * static_cast<float>(jumps);
                     // Position within the current hop, from 0 to 1. Eased progress past 1 would
                     // begin an extra hop, so the height stays at zero from there on.
                     const float phase = p >= 1 ? 0.0f : hop - std::floor(hop);
                     Vector3 position = Vector3::Lerp(from, target, p);
                     // A parabola that peaks at jumpHeight halfway through a hop: with 2 jumps and
                     // p = 0.25, hop and phase are 0.5 and the factor 4 * 0.5 * 0.5 is 1.
                     position.y += jumpHeight * 4 * phase * (1 - phase);
                     transform.SetPosition(position);
                 });
}

Tween Tween::Scale(TweenableTransform& transform, Vector3 target, float duration) {
    const Vector3 from = transform.localScale();
    return Tween(transform.tweenRunner(), transform.tweenOwner(), duration,
                 [&transform, from, target](float p) { transform.SetLocalScale(Vector3::Lerp(from, target, p)); });
}

// Angles are interpolated as plain numbers, so going from 350 to 10 turns back through 180 instead
// of crossing 360.
Tween Tween::Rotate(TweenableTransform& transform, Vector3 targetEulerAngles, float duration) {
    const Vector3 from = transform.localEulerAngles();
    return Tween(transform.tweenRunner(), transform.tweenOwner(), duration,
                 [&transform, from, targetEulerAngles](float p) {
                     transform.SetLocalEulerAngles(Vector3::Lerp(from, targetEulerAngles, p));
                 });
}

// A current runner must be set before this call. Progress is not clamped: from 10 to 20, a
// progress of 1.088 passes 20.88 to the setter.
Tween Tween::Float(Object& target, float from, float to, float duration, std::function<void(float)> setter) {
    return Tween(*TweenRunner::Current(), target, duration,
                 [from, to, setter = std::move(setter)](float p) { setter(from + (to - from) * p); });
}

Tween Tween::Vector2To(Object& target, Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> setter) {
    return Tween(*TweenRunner::Current(), target, duration,
                 [from, to, setter = std::move(setter)](float p) { setter(Vector2::Lerp(from, to, p)); });
}

Tween Tween::ColorTo(Object& target, Color from, Color to, float duration, std::function<void(Color)> setter) {
    return Tween(*TweenRunner::Current(), target, duration,
                 [from, to, setter = std::move(setter)](float p) { setter(Color::Lerp(from, to, p)); });
}

Tween& Tween::SetEase(Ease ease) {
    data_->ease = ease;
    // Without this, a curve set earlier would still win in Progress.
    data_->curve.reset();
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    data_->curve = curve;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    data_->onComplete = std::move(callback);
    return *this;
}

// Only marks the tween; the runner removes it at the end of its next step.
void Tween::Kill() { data_->finished = true; }

bool Tween::IsActive() const { return !data_->finished && data_->target && *data_->target; }

}  // namespace engine
