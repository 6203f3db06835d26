#pragma once
// An axis-aligned box, in the local space of its object (scaled by the object's world scale,
// rotation ignored), that raycasts can hit while it is active and enabled.
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class BoxCollider : public Component {
public:
    Vector3 center{};
    Vector3 size{1, 1, 1};

    // Distance along the ray to the box's surface, if the ray meets it (from outside or inside).
    std::optional<float> Intersect(const Ray& ray) const;

    ~BoxCollider() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
