#pragma once
// Turns a touch press, or a short click of the left mouse button, into a raycast from the main
// camera and publishes the hit as Click. The map "Player" is the input switch: off while a
// tap's turn runs (from its first merge, DisableInput, to the end of its refill, EnableInput)
// on the lose screen and while the menu is open. Nothing else switches it on in between: entering Gameplay in the
// middle of a turn leaves it off, so at most one turn's aftermath runs at a time.
#include <memory>

#include "engine/input/InputAction.h"
#include "engine/scene/Ref.h"
#include "game/core/Events.h"
#include "game/core/GameState.h"
#include "game/core/SingletonBehaviour.h"
#include "game/play/ControlScheme.h"

namespace engine {
class Camera;
}

namespace game {

class PlayerInput : public SingletonBehaviour<PlayerInput> {
public:
    void OnClick(engine::InputAction& context);
    void EnableInput(const event::EnableInput&);
    void DisableInput(const event::DisableInput&);
    void ToggleInput(const event::GameStateChanging& change);
    bool inputEnabled() const { return input && input->Player.enabled(); }
    // From a tap's first merge to the end of its refill.
    bool TurnInProgress() const { return turnInProgress; }
    // The menu holds the board's input while it is open.
    void SetPaused(bool value);
    bool Paused() const { return paused; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplySwitch();

    std::unique_ptr<ControlScheme> input;
    engine::Ref<engine::Camera> cam;
    int clickToken = 0;
    bool turnInProgress = false;
    bool lost = false;
    bool paused = false;
};

}  // namespace game
