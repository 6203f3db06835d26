#pragma once
// A colour of the scene that follows the look: it keeps the colour the scene was built with and
// paints the look's shade of it into the field it points at, a colour of a component on its own
// object (or of a material that object draws with). It costs nothing between changes of look.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/core/Look.h"

namespace engine {
class GameObject;
}

namespace game {

class LookTint : public engine::Component {
public:
    void Paint(Look look);

    // Paints the look in use at once; `paint` must live as long as the object.
    static LookTint& Follow(engine::GameObject& object, engine::Color& paint);

private:
    engine::Color designed;
    engine::Color* paint = nullptr;
};

}  // namespace game
