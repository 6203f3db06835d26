/*
 * Moves a hand picture with the pointer and animates it on press and release. Start picks the
 * picture and puts it in its resting pose; Update then reads the keys and the mouse button each
 * frame. Tilt acts on the chosen picture, scale on the holder that also carries the position.
 */
#include "game/ui/recording/RecordingHand.h"

#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITween.h"

namespace game {

void RecordingHand::Start() {
    handScaleHolder = handPositionHolder;
    // Must come before the rotation below, because it sets handRotationHolder to the chosen
    // picture.
    SetActiveHand();
    halfHeight = static_cast<float>(engine::Screen::height()) * 0.5f;
    halfWidth = static_cast<float>(engine::Screen::width()) * 0.5f;
    if (Rotate && handRotationHolder) handRotationHolder->transform().SetLocalEulerAngles({0, 0, normalZRotation});
    if (Scale && handScaleHolder) handScaleHolder->transform().SetLocalScale({normalScale, normalScale, normalScale});
    isHandVisible = startVisible;
    if (handHolderGroup) handHolderGroup->alpha = startVisible ? 1.0f : 0.0f;
}

void RecordingHand::Update() {
    if (engine::Input::GetKeyDown(showHideKey)) ToggleVisibility();
    if (engine::Input::GetKeyDown(stopStartMouseFollowKey)) follow = !follow;
    // With following off, neither movement nor presses reach the hand, but both keys above still
    // work.
    if (!follow) return;
    FollowPointer();
    if (engine::Input::GetMouseButtonDown(0)) Press(downZRotation, downScale);
    if (engine::Input::GetMouseButtonUp(0)) Press(normalZRotation, normalScale);
}

void RecordingHand::SetActiveHand() {
    for (std::size_t i = 0; i < HandsTR.size(); ++i) {
        // An index outside the list hides every picture and leaves handRotationHolder as it was.
        const bool chosen = static_cast<int>(i) == currentHandIndex;
        HandsTR[i]->gameObject().SetActive(chosen);
        if (chosen) handRotationHolder = HandsTR[i];
    }
}

void RecordingHand::ToggleVisibility() {
    if (handHolderGroup) engine::UITween::Fade(*handHolderGroup, isHandVisible ? 0.0f : 1.0f, showHideAnimTime);
    // Flips at once, not when the fade ends, so a second key press during a fade heads back the
    // other way.
    isHandVisible = !isHandVisible;
}

void RecordingHand::FollowPointer() {
    const engine::Vector2 pointer = engine::Input::pointerPosition();
    currentMousePos = pointer.ToVector3();
    // Moves the origin to the screen's centre: at 1080 x 1920, pointer (540, 960) becomes (0, 0)
    // and (0, 0) becomes (-540, -960).
    currentHandPos = {pointer.x - halfWidth, pointer.y - halfHeight};
    if (handPositionHolder) handPositionHolder->anchoredPosition = currentHandPos + posOffset;
}

void RecordingHand::Press(float zRotation, float scale) {
    if (Rotate && handRotationHolder)
        engine::Tween::Rotate(handRotationHolder->transform(), {0, 0, zRotation}, rotationAnimTime);
    if (Scale && handScaleHolder)
        engine::Tween::Scale(handScaleHolder->transform(), {scale, scale, scale}, scaleAnimTime);
}

}  // namespace game
