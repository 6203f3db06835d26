#pragma once
// Position, rotation (Euler degrees; the renderer uses z) and scale of an object, relative to
// its parent. World values compose the parents' translation, z-rotation and scale.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) { localPosition_ = value; }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 value) { localEuler_ = value; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) { localScale_ = value; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    // Sum of the z rotations from the root down, in degrees.
    float worldRotationZ() const;
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;

private:
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
