#pragma once
// An interface rectangle beside the Transform. Its size is the span between its anchors in the
// parent's rectangle plus sizeDelta; its pivot sits at the anchors' reference point plus
// anchoredPosition (interface units). Laying it out writes the pivot's place into the
// Transform's local position, so transform().position() of an interface object under a canvas
// is its pivot's screen point in pixels (the centre for the default pivot). The link runs both
// ways: once laid out, when other code moves the Transform (a tween, SetPosition, SetParent),
// the next layout takes anchoredPosition from where it was put; at the first layout the
// rectangle's own values stand, so a template keeps its layout wherever it is instantiated.
// Layout runs when the object is enabled, before every frame is drawn and on
// Canvas::ForceUpdateCanvases.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};

    // The rectangle in its own interface units, relative to the pivot.
    Rect rect() const;
    // The laid-out rectangle on the screen in pixels (bounds of its corners).
    Rect screenRect() const;
    // A screen point in this rectangle's space: interface units relative to the pivot.
    Vector2 ScreenPointToLocalPoint(Vector2 screenPoint) const;

    void ApplyLayout();

    // Covers the parent's rectangle exactly.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {};
        anchoredPosition = {};
    }

protected:
    void OnEnable() override { ApplyLayout(); }

private:
    // Where the anchors put the pivot, in the parent's local space.
    Vector2 AnchorReference() const;

    bool laidOut_ = false;
    Vector2 lastWritten_{};  // the local position as last laid out
};

}  // namespace engine
