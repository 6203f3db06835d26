#pragma once
// What a raycast hit: the collider (none when nothing was hit), the point and the distance.
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {

class BoxCollider;

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vector3 point;
    float distance = 0;
};

}  // namespace engine
