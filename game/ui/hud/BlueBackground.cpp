/*
 * Enables the sprite renderer on its own object when a change to Gameplay is announced. Other
 * states are ignored, so nothing here switches it off again.
 */
#include "game/ui/hud/BlueBackground.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/ui/RequiredComponent.h"

namespace game {

void BlueBackground::OnEnable() { EventBus::Subscribe<&BlueBackground::ShowBackground>(this); }

void BlueBackground::OnDisable() { EventBus::Unsubscribe<&BlueBackground::ShowBackground>(this); }

void BlueBackground::ShowBackground(const event::GameStateChanging& change) {
    if (change.state == GameState::Gameplay)
        RequiredComponent<engine::SpriteRenderer>(*this, "BlueBackground", "a sprite renderer").SetEnabled(true);
}

}  // namespace game
