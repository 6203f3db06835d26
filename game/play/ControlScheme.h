#pragma once
// The game's input actions: the action set "ControlScheme", built at run time from the
// description below, with the map "Player" and its actions "Click" (mouse tap or touch press)
// and "Position" (the pointer's screen position).
#include <memory>

#include "engine/input/InputActionAsset.h"

namespace game {

class ControlScheme {
public:
    // Throws std::logic_error if the description lacks the map or one of its actions.
    ControlScheme();

    engine::InputActionAsset& Asset() { return *asset; }
    void Enable() { asset->Enable(); }
    void Disable() { asset->Disable(); }

    // A view of the map "Player".
    struct PlayerActions {
        engine::InputActionMap* map;
        engine::InputAction* Click;
        engine::InputAction* Position;
        void Enable() { map->Enable(); }
        void Disable() { map->Disable(); }
        bool enabled() const { return map->enabled(); }
    };
    PlayerActions Player;

private:
    std::unique_ptr<engine::InputActionAsset> asset;
};

}  // namespace game
