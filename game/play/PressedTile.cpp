/*
 * Shrinks the pressed tile and restores it when the press ends. Update passes the frame's input
 * events in order to Press and Release, which share the tile and its scale from before the dip. A
 * press and a release within one frame therefore leave the tile at its old scale.
 */
#include "game/play/PressedTile.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/GridNode.h"
#include "game/play/PlayerInput.h"
#include "game/tiles/Tile.h"

namespace game {

namespace {

bool IsPress(const engine::InputEvent& event) {
    using Kind = engine::InputEvent::Kind;
    return (event.kind == Kind::MouseButton && event.button == 0 && event.down) || event.kind == Kind::TouchDown;
}

bool IsRelease(const engine::InputEvent& event) {
    using Kind = engine::InputEvent::Kind;
    return (event.kind == Kind::MouseButton && event.button == 0 && !event.down) || event.kind == Kind::TouchUp;
}

}  // namespace

void PressedTile::Update() {
    for (const engine::InputEvent& event : engine::Input::eventsThisFrame()) {
        if (IsPress(event)) Press(event.position);
        else if (IsRelease(event)) Release();
    }
}

// Without this, a tile would stay small if the component were disabled during a press.
void PressedTile::OnDisable() { Release(); }

void PressedTile::Press(engine::Vector2 screenPoint) {
    // A second press first restores the earlier tile, whose old scale would be lost once restScale
    // is overwritten.
    Release();
    const PlayerInput* input = PlayerInput::instance();
    const engine::Camera* camera = engine::Camera::main();
    if (!input || !input->inputEnabled() || !camera) return;
    const engine::RaycastHit hit =
        engine::Physics::Raycast(scene(), camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0}));
    const GridNode* node = hit.collider ? hit.collider->gameObject().GetComponentInParent<GridNode>() : nullptr;
    if (!node || !node->Tile) return;
    tile = node->Tile;
    engine::Transform& transform = tile->transform();
    restScale = transform.localScale();
    // Width and height shrink and depth stays: a scale of 1, 1, 1 becomes 0.9, 0.9, 1.
    transform.SetLocalScale({restScale.x * kDip, restScale.y * kDip, restScale.z});
}

void PressedTile::Release() {
    // With no tile held this does nothing, so Release can be called at any time, even twice.
    if (Tile* pressedTile = tile.get()) pressedTile->transform().SetLocalScale(restScale);
    tile = nullptr;
}

}  // namespace game
