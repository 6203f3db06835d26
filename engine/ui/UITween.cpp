/*
 * Each function reads the current value as the tween's start and supplies a setter that writes
 * through a reference to the component.
 */
#include "engine/ui/UITween.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween UITween::Fade(CanvasGroup& group, float to, float duration) {
    return Tween::Float(group, group.alpha, to, duration, [&group](float alpha) { group.alpha = alpha; });
}

Tween UITween::AnchorPosition(RectTransform& rect, Vector2 to, float duration) {
    return Tween::Vector2To(rect, rect.anchoredPosition, to, duration, [&rect](Vector2 value) {
        rect.anchoredPosition = value;
        // Writes the new place into the Transform at once, instead of leaving it for the next
        // layout.
        rect.ApplyLayout();
    });
}

Tween UITween::SizeDelta(RectTransform& rect, Vector2 to, float duration) {
    return Tween::Vector2To(rect, rect.sizeDelta, to, duration, [&rect](Vector2 value) { rect.sizeDelta = value; });
}

}  // namespace engine
