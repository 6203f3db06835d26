#pragma once
// The root of every screen template. It fades the whole screen in and out through the canvas
// group on its object, switches the screen's pointer input with the fades, and raises the four
// event lists that the template wires around them. A closed screen destroys itself.
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/core/GUIScreenType.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace game {

class GUIScreen : public engine::Component {
public:
    using EventList = std::vector<std::function<void()>>;

    // Template settings.
    game::GUIScreenType GUIScreenType = game::GUIScreenType::Gameplay;
    int SortOrder = 100;
    float ShowAnimTime = 0.3f;
    float CloseAnimTime = 0.3f;
    bool ScreenIsInteractable = true;
    EventList PreOpenEvent;
    EventList PostOpenEvent;
    EventList PreCloseEvent;
    EventList PostCloseEvent;

    // Takes the canvas and the canvas group and hides the screen; needs a canvas group on this object.
    void SetupPopup();
    void OpenPopup();
    // Fades out and destroys the screen; a second close while one runs does nothing.
    void ClosePopup();
    // The same after `delay` seconds; at once for 0 or less.
    void ClosePopup(float delay);
    // Opacity 1 or 0 at once, flags untouched; nothing before set-up.
    void ForceVisibility(bool guiVisible);
    void LockInteractable();

private:
    void OnPreShow();
    void OnPostShow();
    void OnPreClose();
    void OnPostClose();
    void SetTakesInput(bool takesInput);
    static void Raise(const EventList& events);

    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* viewCG = nullptr;
    std::optional<engine::Tween> fade;
    bool closing = false;
};

}  // namespace game
