#pragma once
// The "Tile" template: the numbered body with its text, the fall and rest trails, the selection
// effect and the four animation states that pose the body.
namespace engine {
class Templates;
}

namespace game::scene {

void RegisterTileTemplate(engine::Templates& templates);

}  // namespace game::scene
