#pragma once
// The gameplay background sprite behind the board: switched on when the game first enters
// Gameplay and left on from then on.
#include "engine/scene/Component.h"
#include "game/core/Events.h"
#include "game/core/GameState.h"

namespace game {

class BlueBackground : public engine::Component {
public:
    void ShowBackground(const event::GameStateChanging& change);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
