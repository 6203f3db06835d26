#pragma once
// A 2D affine map (origin plus two axes): how an object's local plane lands on the screen in
// pixels. Built once per drawn object, so shapes with many vertices never walk the transform
// hierarchy per vertex.
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Transform;

struct Affine2D {
    Vector2 origin;
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};

    constexpr Vector2 Apply(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    float ScaleX() const { return axisX.Magnitude(); }
    float ScaleY() const { return axisY.Magnitude(); }

    // The object's local plane in world space.
    static Affine2D FromTransform(const Transform& transform);
    // The object's local plane in screen pixels as the camera sees it.
    static Affine2D ThroughCamera(const Transform& transform, const Camera& camera);
};

}  // namespace engine
