#pragma once
// Templates of the effects that fly over the board: the reward star.
namespace engine {
class Templates;
}

namespace game::scene {

void RegisterEffectTemplates(engine::Templates& templates);

}  // namespace game::scene
