/*
 * Sizes root canvases to the screen, lays out the rectangles below them and lists a scene's
 * canvases by sort order. ApplyLayout sets the root's own transform first and then walks down its
 * active children. CollectSorted gathers the canvases by walking the tree, and reuses that list
 * until the scene or its hierarchy version changes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/base/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// An inactive child is skipped with its whole subtree, while one without a RectTransform is still
// descended into.
void LayOutChildren(GameObject& object) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.GetChild(i);
        if (!child.IsAlive() || !child.activeSelf()) continue;
        if (auto* rect = child.GetComponent<RectTransform>()) rect->ApplyLayout();
        LayOutChildren(child);
    }
}

// The last scene's canvases in scene order, kept while its tree stays as it was.
struct CanvasesInSceneOrder {
    const Scene* scene = nullptr;
    unsigned long long hierarchyVersion = 0;
    std::vector<Canvas*> canvases;
};
// One list shared by all callers, so asking for another scene replaces it.
CanvasesInSceneOrder cached;

void CollectCanvases(const GameObject& object, std::vector<Canvas*>& out) {
    if (!object.IsAlive() || !object.activeSelf()) return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled()) out.push_back(canvas);
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectCanvases(object.GetChild(i), out);
}

}  // namespace

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject().parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

// A nested canvas takes the factor of the root above it. A 1920 x 1080 screen with the default
// reference gives the smaller of 1.78 and 0.5625, so 0.5625.
float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return gameObject().parent()->GetComponentInParent<Canvas>()->scaleFactor();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    return std::min(static_cast<float>(Screen::width()) / referenceResolution.x,
                    static_cast<float>(Screen::height()) / referenceResolution.y);
}

Vector2 Canvas::size() const {
    const float scale = scaleFactor();
    // A screen without width or height gives a zero scale, which must not be divided by.
    if (scale <= 0) return {};
    return {static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
}

void Canvas::ApplyLayout() {
    if (!isRootCanvas()) return;
    const float scale = scaleFactor();
    // Depth is kept; only x and y are centred.
    const float z = transform().position().z;
    transform().SetPosition({static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, z});
    transform().SetLocalScale({scale, scale, 1});
    LayOutChildren(gameObject());
}

void Canvas::CollectSorted(const Scene& scene, std::vector<Canvas*>& out) {
    // Activity and enabled state are tested only while gathering, so a change to either must also
    // change hierarchyVersion to show up here.
    if (cached.scene != &scene || cached.hierarchyVersion != scene.hierarchyVersion()) {
        cached.canvases.clear();
        for (const auto& root : scene.roots()) CollectCanvases(*root, cached.canvases);
        cached.scene = &scene;
        cached.hierarchyVersion = scene.hierarchyVersion();
    }
    // Sorting the copy leaves the cache in scene order, which decides between equal sort orders
    // even after they have changed: orders 5, 0, 5 come out as 0, first 5, second 5.
    out.assign(cached.canvases.begin(), cached.canvases.end());
    // Sort orders may change at any time: they are sorted on every call.
    // Insertion sort: stable without a scratch buffer, and canvases are few.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j - 1]->sortOrder > out[j]->sortOrder; --j) std::swap(out[j - 1], out[j]);
}

void Canvas::ForceUpdateCanvases(const Scene& scene) {
    std::vector<Canvas*> canvases;
    CollectSorted(scene, canvases);
    for (Canvas* canvas : canvases)
        if (canvas->isRootCanvas()) canvas->ApplyLayout();
}

}  // namespace engine
