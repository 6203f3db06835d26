#pragma once
// The menu's screen template, "MenuScreen": a dimmed board under a card that shows one page of
// the menu at a time.
namespace engine {
class Templates;
}

namespace game::scene {

void RegisterMenuScreenTemplate(engine::Templates& templates);

}  // namespace game::scene
