#pragma once
// The interface components work on a component that their template puts beside them (a text
// label, a button, a clip). A template without it is a layout mistake, reported at creation.
#include <stdexcept>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

// The T on the same object as `owner`; throws std::logic_error naming the owner, its object and
// what is missing (`what`, e.g. "a text label") when there is none.
template <class T>
T& RequiredComponent(const engine::Component& owner, const std::string& ownerName, const std::string& what) {
    if (T* found = owner.GetComponent<T>()) return *found;
    throw std::logic_error(ownerName + " on \"" + owner.gameObject().name() + "\" needs " + what + " on its object");
}

}  // namespace game
