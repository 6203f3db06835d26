#pragma once
// Tweens of interface values, built on Tween::Float and Tween::Vector2To: a canvas group's
// opacity, a rectangle's anchored position and its size. Each starts from the current value,
// uses the default ease unless told otherwise, and dies with the component it animates.
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class RectTransform;

class UITween {
public:
    UITween() = delete;

    static Tween Fade(CanvasGroup& group, float to, float duration);
    static Tween AnchorPosition(RectTransform& rect, Vector2 to, float duration);
    static Tween SizeDelta(RectTransform& rect, Vector2 to, float duration);
};

}  // namespace engine
