#pragma once
// Raycasts against the active box colliders of a scene.
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Scene;

class Physics {
public:
    // The nearest hit along the ray, of unlimited length; an empty hit when nothing is hit. Of
    // colliders hit at the same distance, the one enabled first.
    static RaycastHit Raycast(const Scene& scene, const Ray& ray);
};

}  // namespace engine
