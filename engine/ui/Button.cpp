/*
 * Turns a press followed by a release over the button into a click, and keeps the image's tint in
 * step.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableOf(gameObject());
}

void Button::OnPointerDown() {
    if (!IsInteractable()) return;
    pressed_ = true;
    RefreshTint();
}

void Button::OnPointerUp(bool overButton) {
    // Decided before pressed_ is cleared; the handlers run last and find the button released.
    const bool click = pressed_ && overButton && IsInteractable();
    pressed_ = false;
    RefreshTint();
    if (click) onClick.Invoke();
}

void Button::OnDisable() {
    pressed_ = false;
    // Set directly, because RefreshTint gives a button that is not interactable its disabledTint.
    if (auto* image = GetComponent<Image>()) image->buttonTint = Color{1, 1, 1, 1};
}

void Button::RefreshTint() {
    auto* image = GetComponent<Image>();
    if (!image) return;
    image->buttonTint = !IsInteractable() ? disabledTint : pressed_ ? pressedTint : Color{1, 1, 1, 1};
}

}  // namespace engine
