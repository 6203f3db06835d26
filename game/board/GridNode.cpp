/*
 * Keeps a cell's stored position in step with its object's transform, starting from Awake.
 */
#include "game/board/GridNode.h"

#include "engine/scene/Transform.h"

namespace game {

void GridNode::Awake() {
    position = transform().position();
    Tile = nullptr;
}

void GridNode::SetPosition(engine::Vector3 value) {
    position = value;
    transform().SetPosition(value);
}

}  // namespace game
