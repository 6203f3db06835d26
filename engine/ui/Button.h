#pragma once
// A clickable interface control: a press and release on it (through the EventSystem) raises
// onClick, while it and every canvas group above it are interactable. While pressed it darkens
// the Image on its object; while not interactable it dims it.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Component {
public:
    UIEvent onClick;
    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable itself, active, and under interactable groups only.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    // Called by the EventSystem.
    void OnPointerDown();
    // Clicks when the pointer came up over this button.
    void OnPointerUp(bool overButton);

protected:
    void Update() override { RefreshTint(); }
    void OnDisable() override;

private:
    void RefreshTint();

    bool pressed_ = false;
};

}  // namespace engine
