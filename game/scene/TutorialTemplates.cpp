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

// Dims the whole screen behind the hand, whatever its shape.
void BuildBackground(engine::GameObject& root) {
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "TutorialBackground";
    sprite.color = engine::Color{0, 0, 0, 0.55f};
    sprite.size = {20, 40};
    sprite.sortingOrder = 40;
}

}  // namespace

void RegisterTutorialTemplates(engine::Templates& templates) {
    templates.Register("Hand", BuildHand);
    templates.Register("TutorialBackground", BuildBackground);
    // Our renderer masks nothing; the object only marks the place of the first board's mask.
    templates.Register("SpriteMask", [](engine::GameObject&) {});
}

}  // namespace game::scene
