#pragma once
// The pointing hand and the dimmed background shown over the tutorial boards. They appear when a
// tutorial stage begins, vanish when a merge starts (the hand at once, the background fading
// out), and the component switches itself off for good once the game enters Gameplay.
#include <string>

#include "engine/scene/Ref.h"
#include "game/core/Events.h"
#include "game/core/GameState.h"
#include "game/core/SingletonBehaviour.h"

namespace game {

class Tutorial : public SingletonBehaviour<Tutorial> {
public:
    // Scene settings: the templates of the hand and of the background.
    std::string handTemplate = "Hand";
    std::string tutorialBckg = "TutorialBackground";

    // Shows a fresh hand and background, removing any still shown.
    void ShowHand();
    // The second tutorial board brings the hand back.
    void OnFirstTutorialDone(const event::FirstTutorialDone&);
    // Removes the hand at once and fades the background out; nothing shown, nothing happens.
    void HideHand();
    void FadeBackground();
    // Listens again and shows the hand: the tutorial is played once more.
    void Restart();
    // On Gameplay, hides everything and stops listening.
    void DisableTutorial(const event::GameStateChanged& change);

    engine::GameObject* hand() const { return shownHand.get(); }
    engine::GameObject* background() const { return shownBackground.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RemoveShown();

    engine::Ref<engine::GameObject> shownHand;
    engine::Ref<engine::GameObject> shownBackground;
};

}  // namespace game
