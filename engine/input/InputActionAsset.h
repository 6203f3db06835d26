#pragma once
// A set of action maps built from a JSON description:
//   {"name": "...", "maps": [{"name": "...",
//     "actions": [{"name": "Click", "type": "Button"},
//                 {"name": "Position", "type": "Value", "initialStateCheck": true}],
//     "bindings": [{"path": "<Mouse>/leftButton", "action": "Click", "interactions": "Tap"}]}]}
// A description that does not fit throws std::invalid_argument naming what is wrong.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"

namespace engine {

class InputActionAsset {
public:
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);

    const std::string& name() const { return name_; }
    InputActionMap* FindActionMap(const std::string& name) const;
    // "Map/Action", or an action name searched in every map.
    InputAction* FindAction(const std::string& path) const;
    const std::vector<std::unique_ptr<InputActionMap>>& maps() const { return maps_; }

    void Enable();
    void Disable();

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace engine
