#pragma once
// Fire-and-forget animations of a value over a duration. A tween belongs to a target object
// and dies with it (its completion callback is then never called). Tweens advance in the
// frame's tween pass; the default ease is OutQuad.
//
//   Tween::Move(tile->transform(), target, 0.15f).SetEase(curve).OnComplete([] { ... });
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenableTransform.h"

namespace engine {

class TweenRunner;

struct TweenData {
    std::shared_ptr<Object*> target;
    double startTime = 0;
    float duration = 0;
    Ease ease = kDefaultEase;
    std::optional<AnimationCurve> curve;
    std::function<void(float progress)> apply;
    std::function<void()> onComplete;
    bool finished = false;

    float Progress(float fraction) const;
};

class Tween {
public:
    // The world position of a transform.
    static Tween Move(TweenableTransform& transform, Vector3 target, float duration);
    // Position along a straight line plus numJumps hops of the given height.
    static Tween Jump(TweenableTransform& transform, Vector3 target, float jumpHeight, int numJumps, float duration);
    static Tween Scale(TweenableTransform& transform, Vector3 target, float duration);
    static Tween Rotate(TweenableTransform& transform, Vector3 targetEulerAngles, float duration);
    // Any value, through a setter; the target object decides the tween's life. These run in the
    // current scene's tween runner.
    static Tween Float(Object& target, float from, float to, float duration, std::function<void(float)> setter);
    static Tween Vector2To(Object& target, Vector2 from, Vector2 to, float duration,
                           std::function<void(Vector2)> setter);
    static Tween ColorTo(Object& target, Color from, Color to, float duration, std::function<void(Color)> setter);

    Tween& SetEase(Ease ease);
    Tween& SetEase(const AnimationCurve& curve);
    Tween& OnComplete(std::function<void()> callback);
    // Stops the tween where it is, without its completion callback.
    void Kill();
    bool IsActive() const;

private:
    Tween(TweenRunner& runner, Object& target, float duration, std::function<void(float)> apply);
    std::shared_ptr<TweenData> data_;
};

}  // namespace engine
