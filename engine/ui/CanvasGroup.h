#pragma once
// Settings for a whole subtree of interface: its opacity (multiplied with every group above it),
// whether its controls take input, and whether it catches the pointer at all. A disabled group
// has no effect.
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of the groups on the object and above it.
    static float AlphaOf(const GameObject& object);
    // False when any group on the object or above it says no.
    static bool InteractableOf(const GameObject& object);
    static bool BlocksRaycastsOf(const GameObject& object);
};

}  // namespace engine
