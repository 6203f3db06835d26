#pragma once
// The tutorial's captions: child 0 of this object is the first stage's caption, child 1 the
// second stage's, hidden at first. When the first stage ends the first caption goes, the group's
// clip plays and the second caption appears 1.3 s later; from then on it shows how many taps are
// left. When the second stage ends it goes too.
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"
#include "game/core/Events.h"

namespace engine {
class ClipPlayer;
class GameObject;
}  // namespace engine

namespace game {

class TutorialText : public engine::Component {
public:
    static constexpr const char* kTapsFormat = "Tap <color=#CF7026>x{0}</color> to increase the number";

    void ToggleTexts(const event::FirstTutorialDone&);
    void UpdateText(const event::TapsChanged& taps);
    void EndText(const event::SecondTutorialDone&);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence ShowSecondCaption();
    engine::GameObject& Caption(std::size_t index) const;

    engine::ClipPlayer* anim = nullptr;
};

}  // namespace game
