#pragma once
// Draws a named sprite of the game's atlas centred on its object, tinted by its colour (whose
// alpha fades it).
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    std::string sprite;
    Vector2 size{1, 1};  // world units, before the object's scale
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
};

}  // namespace engine
