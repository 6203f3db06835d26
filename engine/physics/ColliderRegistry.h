#pragma once
// The box colliders that are active and enabled, of every scene, in the order they became so:
// raycasts read this list instead of walking the scene tree for colliders on every tap. A
// collider joins it in OnEnable and leaves it in OnDisable, which the scene calls on every switch
// of the collider, of its object or of an ancestor, and before destruction.
#include <vector>

namespace engine {

class BoxCollider;

class ColliderRegistry {
public:
    ColliderRegistry() = delete;

    static void Add(BoxCollider& collider);
    static void Remove(BoxCollider& collider);
    static const std::vector<BoxCollider*>& Enabled();
};

}  // namespace engine
