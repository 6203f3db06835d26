/*
 * Publishes Click events and decides when the map "Player" may deliver them. Three flags,
 * turnInProgress, lost and paused, are changed by separate callers, and ApplySwitch turns the map
 * on only when none is set. Ending one cause, such as closing the menu, therefore can't switch
 * input on while another still holds.
 */
#include "game/play/PlayerInput.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"

namespace game {

void PlayerInput::Awake() {
    // Made here because OnEnable hooks its handler onto this object's Click action.
    input = std::make_unique<ControlScheme>();
    input->Player.Enable();
    cam = engine::Camera::main();
}

void PlayerInput::OnEnable() {
    // OnDisable needs the token to remove this same handler again.
    clickToken = input->Player.Click->AddPerformed([this](engine::InputAction& context) { OnClick(context); });
    EventBus::Subscribe<&PlayerInput::EnableInput>(this);
    EventBus::Subscribe<&PlayerInput::DisableInput>(this);
    EventBus::Subscribe<&PlayerInput::ToggleInput>(this);
}

void PlayerInput::OnDisable() {
    input->Player.Click->RemovePerformed(clickToken);
    EventBus::Unsubscribe<&PlayerInput::EnableInput>(this);
    EventBus::Unsubscribe<&PlayerInput::DisableInput>(this);
    EventBus::Unsubscribe<&PlayerInput::ToggleInput>(this);
}

void PlayerInput::OnClick(engine::InputAction&) {
    engine::RaycastHit hit;
    if (cam) {
        const engine::Vector2 p = input->Player.Position->ReadVector2();
        hit = engine::Physics::Raycast(scene(), cam->ScreenPointToRay({p.x, p.y, 0}));
    }
    // Published without a hit as well: if there is no camera, the hit keeps its default value.
    EventBus::Publish(event::Click{hit});
}

void PlayerInput::EnableInput(const event::EnableInput&) {
    turnInProgress = false;
    ApplySwitch();
}

void PlayerInput::DisableInput(const event::DisableInput&) {
    turnInProgress = true;
    ApplySwitch();
}

void PlayerInput::ToggleInput(const event::GameStateChanging& change) {
    if (change.state == GameState::GameOverLose) lost = true;
    // A new level replaces the board: a turn of the old one has nothing left to finish.
    if (change.state == GameState::PreGameplay || change.state == GameState::Tutorial) turnInProgress = false;
    // Gameplay clears only lost, while Tutorial clears both flags. After a loss, PreGameplay alone
    // leaves the map off.
    if (change.state == GameState::Gameplay || change.state == GameState::Tutorial) lost = false;
    ApplySwitch();
}

void PlayerInput::SetPaused(bool value) {
    paused = value;
    ApplySwitch();
}

void PlayerInput::ApplySwitch() {
    if (turnInProgress || lost || paused) input->Player.Disable();
    else input->Player.Enable();
}

}  // namespace game
