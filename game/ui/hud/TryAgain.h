#pragma once
// The try-again button of the game-over screen: a click starts a new level, which enters
// Gameplay and so closes the game-over screen.
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class TryAgain : public engine::Component {
public:
    void LoadNextLevel();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Button* button = nullptr;
    int clickListener = 0;
};

}  // namespace game
