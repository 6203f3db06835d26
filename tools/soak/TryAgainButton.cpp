/*
 * Finds the button in the scene and queues a touch down and a touch up on its screen centre,
 * running one frame after each so that the game gets them in separate frames.
 */
#include "tools/soak/TryAgainButton.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hud/TryAgain.h"

namespace soak {

bool PressTryAgain(chainup::GameSession& session) {
    auto* button = session.scene().FindFirstObjectOfType<game::TryAgain>();
    if (!button) return false;
    const engine::Vector2 centre = button->GetComponent<engine::RectTransform>()->screenRect().center();
    engine::Input::Queue({engine::InputEvent::Kind::TouchDown, centre});
    session.Frames(1);
    engine::Input::Queue({engine::InputEvent::Kind::TouchUp, centre});
    session.Frames(1);
    return true;
}

}  // namespace soak
