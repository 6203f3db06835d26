/*
 * Registers a builder under the name Star, which fits a new object with a gold sprite and a fading
 * trail.
 */
#include "game/scene/EffectTemplates.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace game::scene {

namespace {
constexpr engine::Color kStarGold{1.0f, 0.82f, 0.25f, 1};

void BuildStar(engine::GameObject& root) {
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "Star_0";
    sprite.size = {0.6f, 0.6f};
    sprite.sortingOrder = 60;
    auto& trail = root.AddComponent<engine::TrailRenderer>();
    trail.time = 0.25f;
    trail.width = 0.25f;
    // One below the star's 60, so the star covers its own trail.
    trail.sortingOrder = 59;
    // Gold throughout; only the alpha changes, from 0.9 to 0.
    trail.colorGradient.SetKeys({{kStarGold, 0}, {kStarGold, 1}}, {{0.9f, 0}, {0, 1}});
}
}  // namespace

void RegisterEffectTemplates(engine::Templates& templates) { templates.Register("Star", BuildStar); }

}  // namespace game::scene
