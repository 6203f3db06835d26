/*
 * Combines the canvas groups on an object and its ancestors by walking up the parents. Opacities
 * multiply, and a flag holds only if it holds in every group visited.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Disabled groups have no say. With no group on the way up, visit never runs and callers keep
// their starting value, 1 or true.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const auto& component : o->components())
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
                group && group->IsAlive() && group->enabled())
                visit(*group);
}

}  // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1;
    // A group at 0.5 inside another at 0.5 gives 0.25.
    ForEachGroup(object, [&alpha](const CanvasGroup& group) { alpha *= group.alpha; });
    return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
    bool all = true;
    ForEachGroup(object, [&all](const CanvasGroup& group) { all = all && group.interactable; });
    return all;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
    bool all = true;
    ForEachGroup(object, [&all](const CanvasGroup& group) { all = all && group.blocksRaycasts; });
    return all;
}

}  // namespace engine
