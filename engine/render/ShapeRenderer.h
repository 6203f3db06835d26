#pragma once
// Draws a flat shape centred on its object in the world: a rounded rectangle, a circle or a
// regular polygon, in the colour of its shared material times its tint.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class ShapeRenderer : public Component {
public:
    enum class Shape { RoundedRect, Circle, Polygon };

    Shape shape = Shape::RoundedRect;
    Vector2 size{1, 1};  // world units, before the object's scale
    float cornerRadius = 0.15f;
    int polygonSides = 6;
    std::shared_ptr<Material> sharedMaterial;  // shared palette entry; never copied per object
    Color tint{1, 1, 1, 1};
    int sortingOrder = 0;

    Color color() const {
        const Color base = sharedMaterial ? sharedMaterial->color : Color{1, 1, 1, 1};
        return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
    }
};

}  // namespace engine
