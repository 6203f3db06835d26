/*
 * Declares the group that owns its actions and looks them up by name.
 */
#pragma once
// A named group of input actions, switched on and off together.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

class InputActionMap {
public:
    explicit InputActionMap(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    InputAction& AddAction(std::string name, InputAction::Type type, bool initialStateCheck = false);
    InputAction* FindAction(const std::string& name) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }

private:
    std::string name_;
    // Held by pointer so that references from AddAction and FindAction stay valid as the list
    // grows.
    std::vector<std::unique_ptr<InputAction>> actions_;
    // What Enable or Disable last set; an action switched on its own does not change it.
    bool enabled_ = false;
};

}  // namespace engine
