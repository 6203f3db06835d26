#include "game/scene/TutorialTemplates.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace game::scene {

namespace {

void BuildHand(engine::GameObject& root) {
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "Hand";
    sprite.sortingOrder = 50;
}

// The panel shown with the hand while a tutorial stage waits for its tap.
void BuildBackground(engine::GameObject& root) {
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "TutorialBackground";
    // A soft glow behind the tutorial board: with no mask to cut out the tile to tap, dimming
    // the board from the front would dim that tile too.
    sprite.color = engine::Color{0.25f, 0.45f, 0.85f, 0.35f};
    sprite.size = {3.4f, 3.4f};
    sprite.sortingOrder = -20;
}

}  // namespace

void RegisterTutorialTemplates(engine::Templates& templates) {
    templates.Register("Hand", BuildHand);
    templates.Register("TutorialBackground", BuildBackground);
    // Our renderer masks nothing; the object only marks the place of the first board's mask.
    templates.Register("SpriteMask", [](engine::GameObject&) {});
}

}  // namespace game::scene
