#pragma once
// The tile under a pressed finger or left button dips a little until the press ends, as a button
// would, so the player sees that the game felt the touch; the release then decides whether it was
// a tap. Only the look changes: a press long past the tap time lets the tile come back and does
// nothing else. While the board takes no taps, nothing dips.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Tile;

class PressedTile : public engine::Component {
public:
    static constexpr float kDip = 0.9f;  // the pressed tile's scale

    const Tile* pressed() const { return tile.get(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Press(engine::Vector2 screenPoint);
    void Release();

    engine::Ref<Tile> tile;
    engine::Vector3 restScale{1, 1, 1};
};

}  // namespace game
