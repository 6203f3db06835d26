/*
 * Owns a group of actions and passes its on and off switch to each of them, including ones added
 * later.
 */
#include "engine/input/InputActionMap.h"

namespace engine {

InputAction& InputActionMap::AddAction(std::string name, InputAction::Type type, bool initialStateCheck) {
    actions_.push_back(std::make_unique<InputAction>(std::move(name), type, initialStateCheck));
    // Without this, an action added to an enabled map would stay deaf until the next Enable.
    if (enabled_) actions_.back()->Enable();
    return *actions_.back();
}

InputAction* InputActionMap::FindAction(const std::string& name) const {
    for (const auto& action : actions_)
        if (action->name() == name) return action.get();
    return nullptr;
}

void InputActionMap::Enable() {
    enabled_ = true;
    for (auto& action : actions_) action->Enable();
}

void InputActionMap::Disable() {
    enabled_ = false;
    for (auto& action : actions_) action->Disable();
}

}  // namespace engine
