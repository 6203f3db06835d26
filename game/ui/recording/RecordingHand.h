#pragma once
// A hand picture on the interface that follows the pointer and tilts (and optionally shrinks)
// while the button is held, for recording the game being played. One key shows or hides it,
// another stops or resumes the following; one of several hand pictures is shown.
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class RecordingHand : public engine::Component {
public:
    // Position
    engine::RectTransform* handPositionHolder = nullptr;
    engine::Vector2 posOffset{};  // pixels
    // Rotation
    bool Rotate = true;
    engine::RectTransform* handRotationHolder = nullptr;  // the shown hand picture, set by SetActiveHand
    float normalZRotation = -5;
    float downZRotation = 15;
    float rotationAnimTime = 0.4f;
    // Scale
    bool Scale = false;
    engine::RectTransform* handScaleHolder = nullptr;  // the position holder, from the first frame
    float normalScale = 1;
    float downScale = 0.75f;
    float scaleAnimTime = 0.4f;
    // Show-Hide
    engine::CanvasGroup* handHolderGroup = nullptr;
    bool startVisible = false;
    int showHideKey = engine::KeyNone;
    float showHideAnimTime = 0.2f;
    // Stop mouse follow
    int stopStartMouseFollowKey = engine::KeyNone;
    bool follow = true;
    // Hands
    int currentHandIndex = 0;
    std::vector<engine::RectTransform*> HandsTR;

protected:
    void Start() override;
    void Update() override;

private:
    void SetActiveHand();
    void ToggleVisibility();
    void FollowPointer();
    void Press(float zRotation, float scale);

    engine::Vector3 currentMousePos{};
    engine::Vector2 currentHandPos{};
    float halfWidth = 0;
    float halfHeight = 0;
    bool isHandVisible = false;
};

}  // namespace game
