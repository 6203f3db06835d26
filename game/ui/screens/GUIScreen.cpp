/*
 * Runs a screen's life: SetupPopup hides it and finds its canvas group, OpenPopup fades it in,
 * ClosePopup fades it out and destroys it. The pre events are raised before a fade starts and the
 * post events when it completes. One stored tween serves both directions.
 */
#include "game/ui/screens/GUIScreen.h"

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITween.h"
#include "game/ui/RequiredComponent.h"

namespace game {

namespace {
constexpr const char* kDelayedClose = "ClosePopup";
}

void GUIScreen::SetupPopup() {
    canvas = gameObject().GetComponentInChildren<engine::Canvas>();
    // The canvas is optional; the canvas group on the next line is required.
    if (canvas) canvas->sortOrder = SortOrder;
    viewCG = &RequiredComponent<engine::CanvasGroup>(*this, "GUIScreen", "a canvas group");
    viewCG->alpha = 0;
    SetTakesInput(false);
}

void GUIScreen::OpenPopup() {
    if (!viewCG) throw std::logic_error("GUIScreen on \"" + gameObject().name() + "\": OpenPopup before SetupPopup");
    OnPreShow();
    // Input is accepted from the start of the fade-in, not from its end.
    if (ScreenIsInteractable) SetTakesInput(true);
    fade = engine::UITween::Fade(*viewCG, 1, ShowAnimTime).OnComplete([this] { OnPostShow(); });
}

void GUIScreen::ClosePopup() {
    if (closing) return;
    // Set before OnPreClose, so a callback there that closes the screen again returns at the check
    // above.
    closing = true;
    OnPreClose();
    // A screen never set up has nothing to fade, so it finishes closing at once.
    if (!viewCG) {
        OnPostClose();
        return;
    }
    SetTakesInput(false);
    // The fade-out takes over from an unfinished fade-in rather than fight it for the opacity.
    if (fade) fade->Kill();
    fade = engine::UITween::Fade(*viewCG, 0, CloseAnimTime).OnComplete([this] { OnPostClose(); });
}

void GUIScreen::ClosePopup(float delay) {
    if (delay <= 0) {
        ClosePopup();
        return;
    }
    // If the screen is already closing when the delay runs out, the closing flag makes this call
    // do nothing.
    Invoke(kDelayedClose, delay, [this] { ClosePopup(); });
}

void GUIScreen::ForceVisibility(bool guiVisible) {
    if (viewCG) viewCG->alpha = guiVisible ? 1.0f : 0.0f;
}

void GUIScreen::LockInteractable() {
    if (viewCG) SetTakesInput(false);
}

void GUIScreen::OnPreShow() { Raise(PreOpenEvent); }

void GUIScreen::OnPostShow() { Raise(PostOpenEvent); }

void GUIScreen::OnPreClose() { Raise(PreCloseEvent); }

void GUIScreen::OnPostClose() {
    Raise(PostCloseEvent);
    // Comes last, so the post-close callbacks run before the screen's destruction is requested.
    scene().Destroy(gameObject());
}

void GUIScreen::SetTakesInput(bool takesInput) {
    viewCG->interactable = takesInput;
    viewCG->blocksRaycasts = takesInput;
}

// A copy, so a callback may change the list it was raised from.
void GUIScreen::Raise(const EventList& events) {
    const EventList snapshot = events;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& event : snapshot)
        if (event) event();
}

}  // namespace game
