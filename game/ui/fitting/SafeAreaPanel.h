#pragma once
// Fits an interface panel to the screen's safe area (clear of notches and rounded corners), once,
// before its first frame. Later changes of the safe area are not followed.
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

class SafeAreaPanel : public engine::Component {
protected:
    void Awake() override;
    void Start() override;

private:
    void ApplySafeArea();

    engine::RectTransform* panel = nullptr;
};

}  // namespace game
