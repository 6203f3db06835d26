/*
 * Converts points between an object's own space and the world by recursing through its parents.
 * Nothing is cached, so each world value is worked out afresh from the local fields. Going out, a
 * point is scaled, turned about z, then moved, one level at a time up to the root; coming in, the
 * root is undone first and the steps run backwards.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
Vector3 Scale(Vector3 v, Vector3 s) { return {v.x * s.x, v.y * s.y, v.z * s.z}; }
Vector3 Unscale(Vector3 v, Vector3 s) {
    // An axis scaled to 0 cannot be undone, so it gives 0 rather than infinity or NaN.
    auto safe = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Object& Transform::tweenOwner() const { return gameObject(); }

TweenRunner& Transform::tweenRunner() const { return scene().tweens(); }

Vector3 Transform::TransformPoint(Vector3 local) const {
    // With scale 2, z 90 and position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0,
    // 2, 0), then (5, 2, 0).
    const Vector3 inParent = localPosition_ + RotateZ(Scale(local, localScale_), localEuler_.z);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    return Unscale(RotateZ(inParent - localPosition_, -localEuler_.z), localScale_);
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

float Transform::worldRotationZ() const {
    const Transform* p = parent();
    return localEuler_.z + (p ? p->worldRotationZ() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Scale(p->lossyScale(), localScale_) : localScale_;
}

}  // namespace engine
