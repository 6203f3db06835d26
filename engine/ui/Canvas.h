#pragma once
// The root of a piece of screen-space interface, drawn after the world in order of sortOrder
// (higher above lower; equal orders in scene order). A canvas with no canvas above it fills the
// screen and scales its content from the reference resolution by the smaller of the two ratios
// screen width / 1080 and screen height / 1920: the reference layout always fits, matched by
// width on tall phones and by height on wide screens. Its object's Transform is set to the
// screen centre and the scale factor, so interface units below it are reference pixels and
// Transform positions come out in screen pixels. A canvas below another is only a new sort order.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

class Canvas : public Component {
public:
    int sortOrder = 0;
    Vector2 referenceResolution{1080, 1920};

    bool isRootCanvas() const;
    // Screen pixels per interface unit.
    float scaleFactor() const;
    // The root canvas's size in interface units.
    Vector2 size() const;

    // Lays out every active interface rectangle of a root canvas, parents before children.
    void ApplyLayout();

    // Calls visit(object, alpha) for this canvas's active objects in drawing order (parents
    // before children, siblings in order), with the opacity of the canvas groups over each.
    // Canvases further down are left out: they are drawn in their own turn.
    template <class Visit>
    void VisitInDrawOrder(Visit&& visit);

    // The scene's active canvases in drawing order (bottom first).
    static void CollectSorted(const Scene& scene, std::vector<Canvas*>& out);
    // Lays out every root canvas of the scene, for code that needs positions before the frame is drawn.
    static void ForceUpdateCanvases(const Scene& scene);

protected:
    // Positions are right from the first frame, before anything is drawn.
    void OnEnable() override { ApplyLayout(); }

private:
    template <class Visit>
    static void VisitSubtree(GameObject& object, float alpha, Visit& visit);
};

}  // namespace engine

#include "engine/ui/CanvasGroup.h"

namespace engine {

template <class Visit>
void Canvas::VisitInDrawOrder(Visit&& visit) {
    GameObject& self = gameObject();
    const float alpha = CanvasGroup::AlphaOf(self);
    visit(self, alpha);
    for (std::size_t i = 0; i < self.childCount(); ++i) VisitSubtree(self.GetChild(i), alpha, visit);
}

template <class Visit>
void Canvas::VisitSubtree(GameObject& object, float alpha, Visit& visit) {
    if (!object.IsAlive() || !object.activeSelf()) return;
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested->enabled()) return;
    for (const auto& component : object.components())
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            group && group->IsAlive() && group->enabled())
            alpha *= group->alpha;
    visit(object, alpha);
    for (std::size_t i = 0; i < object.childCount(); ++i) VisitSubtree(object.GetChild(i), alpha, visit);
}

}  // namespace engine
