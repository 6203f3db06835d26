/*
 * Tests a ray against each enabled collider of the given scene and keeps the nearest hit, in one
 * pass without sorting.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

RaycastHit Physics::Raycast(const Scene& scene, const Ray& ray) {
    RaycastHit best;
    bool found = false;
    for (BoxCollider* collider : ColliderRegistry::Enabled()) {
        // The registry mixes the colliders of every scene.
        if (&collider->scene() != &scene || !collider->isActiveAndEnabled()) continue;
        const auto distance = collider->Intersect(ray);
        // With >=, a tie keeps the collider listed earlier.
        if (!distance || (found && *distance >= best.distance)) continue;
        found = true;
        best.collider = collider;
        best.distance = *distance;
        best.point = ray.GetPoint(*distance);
    }
    return best;
}

}  // namespace engine
