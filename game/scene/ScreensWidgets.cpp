/*
 * Small helpers that add a rectangle, text, panel or picture to a scene object and return what
 * they made, so that callers can adjust it further. Element and Stretched create the child, and
 * the others add components to an object that already exists.
 */
#include "game/scene/ScreensWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/ui/fitting/ReadableText.h"
#include "game/ui/looks/LookTint.h"

namespace game::scene::widgets {

engine::GameObject& Element(engine::GameObject& parent, const std::string& name, const Place& place) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // With both anchors on one point, sizeDelta is the plain size, whatever the parent's. Anchored
    // at kTop, a position of {0, -110} is 110 units below the middle of the parent's top edge.
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
    return object;
}

engine::GameObject& Stretched(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = parent.CreateChild(name);
    object.AddComponent<engine::RectTransform>().Stretch();
    return object;
}

engine::UIText& Text(engine::GameObject& object, const std::string& text, float fontSize, engine::Color color) {
    auto& label = object.AddComponent<engine::UIText>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    // The colour is set first, because Follow is handed the label's current one.
    LookTint::Follow(object, label.color);
    return label;
}

ReadableText& Readable(engine::GameObject& object, engine::GameObject* box, bool oneLine) {
    auto& readable = object.AddComponent<ReadableText>();
    // With no box, or a box without a RectTransform, Hold is skipped.
    if (auto* rect = box ? box->GetComponent<engine::RectTransform>() : nullptr) readable.Hold(*rect);
    readable.boxFitsOneLine = oneLine;
    return readable;
}

// A radius of half the height gives round ends, as on the buttons.
engine::Image& Panel(engine::GameObject& object, engine::Color color, float cornerRadius) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    LookTint::Follow(object, image.color);
    image.cornerRadius = cornerRadius;
    return image;
}

// Unlike Panel, it does not follow the look and takes no touches.
engine::Image& Picture(engine::GameObject& object, const std::string& sprite, engine::Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

void ScreenRoot(engine::GameObject& root) {
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
}

}  // namespace game::scene::widgets
