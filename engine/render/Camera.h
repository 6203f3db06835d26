#pragma once
// An orthographic camera looking along +z from its object's position. Screen points are in
// pixels with the origin at the bottom left; their z is the depth in front of the camera.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

class Camera : public Component {
public:
    // Half the visible height, in world units.
    float orthographicSize = 5;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

    // The current scene's first active camera.
    static Camera* main();
    // The first camera on an object active in the scene, in scene order; found without allocating.
    static Camera* FirstIn(const Scene& scene);

    float aspect() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector3 screen) const;
};

}  // namespace engine
