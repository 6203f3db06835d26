/*
 * Works out a rectangle's size from its ancestors and its place from its anchors. rect() stores
 * nothing: it climbs through ParentRect until it reaches a root canvas, a plain object or the
 * screen. screenRect() and ScreenPointToLocalPoint() go through the Transform as well, so for the
 * place they depend on ApplyLayout having run.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/base/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Rect CentredOn(Vector2 size) { return {-size.x / 2, -size.y / 2, size.x, size.y}; }

bool HasRootCanvas(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas();
}

// The rectangle that children of `parent` lay out in, in the parent's local space. A top-level
// rectangle lays out in the screen; a plain object gives its children a point at its origin.
Rect ParentRect(const GameObject* parent) {
    if (!parent) return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (const auto* rect = parent->GetComponent<RectTransform>()) return rect->rect();
    if (HasRootCanvas(*parent)) return CentredOn(parent->GetComponent<Canvas>()->size());
    return {};
}

}  // namespace

Rect RectTransform::rect() const {
    if (HasRootCanvas(gameObject())) return CentredOn(GetComponent<Canvas>()->size());
    const Rect parent = ParentRect(gameObject().parent());
    // In a parent 1000 wide, anchors 0 and 1 with sizeDelta.x -40 give a width of 960; equal
    // anchors leave sizeDelta alone as the size.
    const Vector2 size{parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                       parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::screenRect() const {
    const Rect local = rect();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The first corner seeds the bounds; starting from the zeros would stretch them to the
    // screen's origin.
    bool first = true;
    for (Vector2 corner : {Vector2{local.xMin(), local.yMin()}, Vector2{local.xMax(), local.yMin()},
                           Vector2{local.xMin(), local.yMax()}, Vector2{local.xMax(), local.yMax()}}) {
        const Vector3 p = transform().TransformPoint(corner.ToVector3());
        minX = first ? p.x : std::min(minX, p.x);
        minY = first ? p.y : std::min(minY, p.y);
        maxX = first ? p.x : std::max(maxX, p.x);
        maxY = first ? p.y : std::max(maxY, p.y);
        first = false;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    return Vector2(transform().InverseTransformPoint(screenPoint.ToVector3(transform().position().z)));
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect(gameObject().parent());
    // Anchors 0.2 and 0.6 with pivot 0.5 give 0.4; in a parent that starts at -500 and is 1000
    // wide, that is -100.
    const Vector2 anchor{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                         anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

void RectTransform::ApplyLayout() {
    if (HasRootCanvas(gameObject())) return;  // the canvas places itself
    const Vector2 reference = AnchorReference();
    Vector3 local = transform().localPosition();
    // Reference -100 and anchoredPosition 30 write -70; if other code then moves it to 0,
    // anchoredPosition becomes 100. A change of the parent's size alone leaves the position equal
    // to lastWritten_, so anchoredPosition stands.
    if (laidOut_ && Vector2(local) != lastWritten_)
        anchoredPosition = Vector2(local) - reference;  // moved by other code
    local.x = reference.x + anchoredPosition.x;
    local.y = reference.y + anchoredPosition.y;
    transform().SetLocalPosition(local);
    lastWritten_ = Vector2(local);
    laidOut_ = true;
}

}  // namespace engine
