#pragma once
// The "Node" template: one cell of the board. Its collider is what a tap's raycast hits; its
// visual is a dark rounded square drawn behind the tiles.
namespace engine {
class Templates;
}

namespace game::scene {

void RegisterNodeTemplate(engine::Templates& templates);

}  // namespace game::scene
