#pragma once
// Position, rotation (Euler degrees; the renderer uses z) and scale of an object, relative to
// its parent. World values compose the parents' translation, z-rotation and scale. Tweens move
// it through TweenableTransform; they live as long as its object, in its scene's tween runner.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenableTransform.h"

namespace engine {

class Transform final : public Component, public TweenableTransform {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) { localPosition_ = value; }
    Vector3 localEulerAngles() const override { return localEuler_; }
    void SetLocalEulerAngles(Vector3 value) override { localEuler_ = value; }
    Vector3 localScale() const override { return localScale_; }
    void SetLocalScale(Vector3 value) override { localScale_ = value; }

    Vector3 position() const override;
    void SetPosition(Vector3 world) override;
    // Sum of the z rotations from the root down, in degrees.
    float worldRotationZ() const;
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;

    Object& tweenOwner() const override;
    TweenRunner& tweenRunner() const override;

private:
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
