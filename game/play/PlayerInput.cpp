#include "game/play/PlayerInput.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"

namespace game {

void PlayerInput::Awake() {
    input = std::make_unique<ControlScheme>();
    input->Player.Enable();
    cam = engine::Camera::main();
}

void PlayerInput::OnEnable() {
    clickToken = input->Player.Click->AddPerformed([this](engine::InputAction& context) { OnClick(context); });
    EventBus::Subscribe(Message::EnableInput, this, &PlayerInput::EnableInput);
    EventBus::Subscribe(Message::DisableInput, this, &PlayerInput::DisableInput);
    EventBus::Subscribe(Message::PreGameStateChange, this, &PlayerInput::ToggleInput);
}

void PlayerInput::OnDisable() {
    input->Player.Click->RemovePerformed(clickToken);
    EventBus::Unsubscribe(Message::EnableInput, this, &PlayerInput::EnableInput);
    EventBus::Unsubscribe(Message::DisableInput, this, &PlayerInput::DisableInput);
    EventBus::Unsubscribe(Message::PreGameStateChange, this, &PlayerInput::ToggleInput);
}

void PlayerInput::OnClick(engine::InputAction&) {
    engine::RaycastHit hit;
    if (cam) {
        const engine::Vector2 p = input->Player.Position->ReadVector2();
        hit = engine::Physics::Raycast(scene(), cam->ScreenPointToRay({p.x, p.y, 0}));
    }
    EventBus::Publish(Message::OnClick, hit);
}

void PlayerInput::EnableInput() {
    turnInProgress = false;
    ApplySwitch();
}

void PlayerInput::DisableInput() {
    turnInProgress = true;
    ApplySwitch();
}

void PlayerInput::ToggleInput(GameState currState, GameState) {
    if (currState == GameState::GameOverLose) lost = true;
    // A new level replaces the board: a turn of the old one has nothing left to finish.
    if (currState == GameState::PreGameplay || currState == GameState::Tutorial) turnInProgress = false;
    if (currState == GameState::Gameplay || currState == GameState::Tutorial) lost = false;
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
