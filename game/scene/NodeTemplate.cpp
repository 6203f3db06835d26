#include "game/scene/NodeTemplate.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/board/GridNode.h"
#include "game/ui/looks/LookShades.h"
#include "game/ui/looks/LookTint.h"

namespace game::scene {

namespace {

// Thin in z so that the camera's ray along +z meets it wherever the tile stands.
constexpr engine::Vector3 kColliderSize{1, 1, 0.2f};
// A little smaller than the cell, so that a gap shows between neighbours.
constexpr engine::Vector2 kCellSize{0.94f, 0.94f};
constexpr float kCellCornerRadius = 0.14f;
constexpr engine::Color kCellColor = looks::kCell.dark;
constexpr int kCellSortingOrder = -10;
// Farther from the camera than the tiles.
constexpr engine::Vector3 kCellOffset{0, 0, 0.1f};

void BuildNode(engine::GameObject& root, const std::shared_ptr<engine::Material>& material) {
    root.AddComponent<GridNode>();
    root.AddComponent<engine::BoxCollider>().size = kColliderSize;

    engine::GameObject& cell = root.CreateChild("Cell");
    cell.transform().SetLocalPosition(kCellOffset);
    auto& shape = cell.AddComponent<engine::ShapeRenderer>();
    shape.shape = engine::ShapeRenderer::Shape::RoundedRect;
    shape.size = kCellSize;
    shape.cornerRadius = kCellCornerRadius;
    shape.sharedMaterial = material;
    shape.sortingOrder = kCellSortingOrder;
    LookTint::Follow(cell, material->color);
}

}  // namespace

void RegisterNodeTemplate(engine::Templates& templates) {
    // One material for every cell of the board.
    auto material = std::make_shared<engine::Material>(engine::Material{"Cell", kCellColor});
    templates.Register("Node", [material](engine::GameObject& root) { BuildNode(root, material); });
}

}  // namespace game::scene
