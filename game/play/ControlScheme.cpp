/*
 * Parses the embedded description into an input asset and looks up its map and actions once, so
 * that callers use ready pointers instead of names.
 */
#include "game/play/ControlScheme.h"

#include <stdexcept>

namespace game {

namespace {
// The map and action names must match the strings in the constructor, or it throws. The mouse
// button carries a Tap interaction, the touch press none.
constexpr const char* kDescription = R"({
  "name": "ControlScheme",
  "maps": [{
    "name": "Player",
    "actions": [
      {"name": "Click", "type": "Button", "expectedControlType": "Button"},
      {"name": "Position", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true}
    ],
    "bindings": [
      {"path": "<Mouse>/leftButton", "action": "Click", "interactions": "Tap"},
      {"path": "<Touchscreen>/Press", "action": "Click"},
      {"path": "<Mouse>/position", "action": "Position"},
      {"path": "<Touchscreen>/position", "action": "Position"}
    ]
  }]
})";

template <class T>
T* Require(T* found, const char* what) {
    if (!found) throw std::logic_error(std::string("ControlScheme: missing ") + what);
    return found;
}
}  // namespace

ControlScheme::ControlScheme() : asset(engine::InputActionAsset::FromJson(kDescription)) {
    // The map comes first because the actions are searched in it; Require throws before a null map
    // could be used.
    Player.map = Require(asset->FindActionMap("Player"), "map \"Player\"");
    Player.Click = Require(Player.map->FindAction("Click"), "action \"Click\"");
    Player.Position = Require(Player.map->FindAction("Position"), "action \"Position\"");
}

}  // namespace game
