#include "game/ui/hud/BlueBackground.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/ui/RequiredComponent.h"

namespace game {

void BlueBackground::OnEnable() {
    EventBus::Subscribe(Message::PreGameStateChange, this, &BlueBackground::ShowBackground);
}

void BlueBackground::OnDisable() {
    EventBus::Unsubscribe(Message::PreGameStateChange, this, &BlueBackground::ShowBackground);
}

void BlueBackground::ShowBackground(GameState currState, GameState /*preState*/) {
    if (currState == GameState::Gameplay)
        RequiredComponent<engine::SpriteRenderer>(*this, "BlueBackground", "a sprite renderer").SetEnabled(true);
}

}  // namespace game
