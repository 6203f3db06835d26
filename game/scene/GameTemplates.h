#pragma once
// Every template the game makes at run time: the board cell, the tile, the tutorial's hand,
// background and sprite mask, the reward star and the screens.
namespace engine {
class Templates;
}

namespace game::scene {

void RegisterGameTemplates(engine::Templates& templates);

}  // namespace game::scene
