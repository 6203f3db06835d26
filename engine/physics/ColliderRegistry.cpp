/*
 * Holds one list of raw pointers, shared by all scenes, which it doesn't own. Adding and removing
 * both search it linearly.
 */
#include "engine/physics/ColliderRegistry.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<BoxCollider*>& Colliders() {
    static std::vector<BoxCollider*> colliders;
    return colliders;
}

}  // namespace

void ColliderRegistry::Add(BoxCollider& collider) {
    auto& colliders = Colliders();
    // A second Add keeps the collider's first position.
    if (std::find(colliders.begin(), colliders.end(), &collider) == colliders.end()) colliders.push_back(&collider);
}

void ColliderRegistry::Remove(BoxCollider& collider) {
    auto& colliders = Colliders();
    // Keeps the order of the rest; an unlisted collider changes nothing.
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &collider), colliders.end());
}

const std::vector<BoxCollider*>& ColliderRegistry::Enabled() { return Colliders(); }

}  // namespace engine
