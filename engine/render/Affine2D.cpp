/*
 * Maps three local points, the origin and the unit steps along x and y, and keeps the differences
 * from the mapped origin as axes, which reproduces other points as long as the mapping is affine,
 * as the orthographic camera's is.
 */
#include "engine/render/Affine2D.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

Affine2D Affine2D::FromTransform(const Transform& transform) {
    const Vector2 origin(transform.TransformPoint({0, 0, 0}));
    return {origin, Vector2(transform.TransformPoint({1, 0, 0})) - origin,
            Vector2(transform.TransformPoint({0, 1, 0})) - origin};
}

Affine2D Affine2D::ThroughCamera(const Transform& transform, const Camera& camera) {
    const Vector3 world = transform.TransformPoint({0, 0, 0});
    const Vector2 origin(camera.WorldToScreenPoint(world));
    const Vector2 x(camera.WorldToScreenPoint(transform.TransformPoint({1, 0, 0})));
    const Vector2 y(camera.WorldToScreenPoint(transform.TransformPoint({0, 1, 0})));
    // Subtracting the origin cancels the camera's offset, leaving pixels per local unit.
    return {origin, x - origin, y - origin};
}

}  // namespace engine
