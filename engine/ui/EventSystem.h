#pragma once
// The interface's pointer dispatcher. While it is enabled, a press and a release (mouse button
// or touch) over the same Button click it, provided it and its canvas groups are interactable.
// The pointer meets the top-most target first: canvases from the highest sort order down, and in
// a canvas the last-drawn object first; a target is an Image or UIText marked as a raycast
// target, or a Button. Targets under a group that does not block raycasts let the pointer
// through. Disabled, it takes no interface input at all and forgets a press in progress.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Button;
class Canvas;
struct InputEvent;

class EventSystem : public Component {
public:
    // The button whose target is top-most at the screen point, or nullptr when the top-most
    // target belongs to no button or nothing is there.
    Button* ButtonAt(Vector2 screenPoint);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Handle(const InputEvent& event);
    // A cancelled release lets the pressed button go without a click.
    void Release(Vector2 point, bool cancelled);

    Ref<Button> pressed_;
    std::vector<Canvas*> canvases_;
    std::vector<GameObject*> targets_;
};

}  // namespace engine
