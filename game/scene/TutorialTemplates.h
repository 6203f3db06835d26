#pragma once
// The tutorial's templates: the pointing hand, the dimmed background behind it, and the sprite
// mask laid over the first board.
namespace engine {
class Templates;
}

namespace game::scene {

void RegisterTutorialTemplates(engine::Templates& templates);

}  // namespace game::scene
