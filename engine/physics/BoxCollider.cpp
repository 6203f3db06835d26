/*
 * Lists the collider for raycasts while it is enabled, and intersects rays by the slab method: the
 * ray's stretch between each pair of faces is cut down axis by axis, and what is left lies in the
 * box.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/ColliderRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

// However a collider goes, it never stays listed.
BoxCollider::~BoxCollider() { ColliderRegistry::Remove(*this); }

void BoxCollider::OnEnable() { ColliderRegistry::Add(*this); }

void BoxCollider::OnDisable() { ColliderRegistry::Remove(*this); }

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Vector3 scale = transform().lossyScale();
    const Vector3 middle = transform().position() + Vector3{center.x * scale.x, center.y * scale.y, center.z * scale.z};
    // A negative scale would swap low and high, hence the absolute values.
    const Vector3 half{std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2, std::abs(size.z * scale.z) / 2};
    // Starting at 0 ignores what lies behind the origin, and a ray that starts inside returns 0.
    float near = 0, far = std::numeric_limits<float>::max();
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float low[3] = {middle.x - half.x, middle.y - half.y, middle.z - half.z};
    const float high[3] = {middle.x + half.x, middle.y + half.y, middle.z + half.z};
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            // A ray parallel to these faces never crosses them, so it must already lie between
            // them.
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
            continue;
        }
        float t1 = (low[axis] - origin[axis]) / direction[axis];
        float t2 = (high[axis] - origin[axis]) / direction[axis];
        if (t1 > t2) std::swap(t1, t2);
        // Faces at 2 and 4, seen from 0 along +1, give near 2 and far 4.
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return std::nullopt;
    }
    return near;
}

}  // namespace engine
