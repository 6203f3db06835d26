/*
 * Turns the frame's presses and releases into calls on buttons, in the order the input lists them.
 * A press looks up the top-most button through ButtonAt and keeps it in pressed_; the release
 * takes it out again and reports a click only if the same lookup still finds that button. ButtonAt
 * rebuilds targets_ on each call, so the list means nothing between calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace engine {

namespace {

bool IsTarget(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (!component->IsAlive() || !component->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get()); image && image->raycastTarget) return true;
        if (const auto* text = dynamic_cast<const UIText*>(component.get()); text && text->raycastTarget) return true;
        if (dynamic_cast<const Button*>(component.get())) return true;
    }
    return false;
}

bool IsPress(const InputEvent& event) {
    return (event.kind == InputEvent::Kind::MouseButton && event.button == 0 && event.down) ||
           event.kind == InputEvent::Kind::TouchDown;
}

bool IsRelease(const InputEvent& event) {
    return (event.kind == InputEvent::Kind::MouseButton && event.button == 0 && !event.down) ||
           event.kind == InputEvent::Kind::TouchUp;
}

}  // namespace

void EventSystem::Update() {
    bool laidOut = false;
    for (const InputEvent& event : Input::eventsThisFrame()) {
        if (!IsPress(event) && !IsRelease(event)) continue;
        // Hit tests read laid-out transforms; layout runs once, and only in frames that have a
        // press or release.
        if (!laidOut) Canvas::ForceUpdateCanvases(scene());
        laidOut = true;
        Handle(event);
        if (!isActiveAndEnabled()) return;  // a click may switch the dispatcher off
    }
}

void EventSystem::OnDisable() {
    if (Button* button = pressed_.get()) button->OnPointerUp(false);
    pressed_ = nullptr;
}

void EventSystem::Handle(const InputEvent& event) {
    if (IsRelease(event)) {
        Release(event.position, event.cancelled);
        return;
    }
    Button* button = ButtonAt(event.position);
    if (!button || !button->IsInteractable()) return;
    pressed_ = button;
    button->OnPointerDown();
}

void EventSystem::Release(Vector2 point, bool cancelled) {
    Button* button = pressed_.get();
    // Cleared before the button is told, so if its click disables this component, OnDisable finds
    // nothing to release a second time.
    pressed_ = nullptr;
    if (button) button->OnPointerUp(!cancelled && ButtonAt(point) == button);
}

Button* EventSystem::ButtonAt(Vector2 screenPoint) {
    Canvas::CollectSorted(scene(), canvases_);
    targets_.clear();
    for (Canvas* canvas : canvases_)
        canvas->VisitInDrawOrder([this](GameObject& object, float) {
            if (IsTarget(object)) targets_.push_back(&object);
        });
    // targets_ is in draw order, so walking it backwards meets the top-most first.
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        GameObject& object = **it;
        const auto* rect = object.GetComponent<RectTransform>();
        if (!rect || !CanvasGroup::BlocksRaycastsOf(object) || !rect->screenRect().Contains(screenPoint)) continue;
        // The first hit ends the search: a picture with no Button above it gives nullptr and
        // shields buttons behind it.
        return object.GetComponentInParent<Button>();
    }
    return nullptr;
}

}  // namespace engine
