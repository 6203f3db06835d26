#pragma once
// The screen templates that GUIConfiguration names: "GameplayScreen" (score, best score, taps
// counter, the new-highest banner and the combo labels), "TutorialScreen" (the two captions) and
// "GameoverLoseScreen" (the final score card and its try-again button).
namespace engine {
class Templates;
}

namespace game::scene {

void RegisterScreenTemplates(engine::Templates& templates);

}  // namespace game::scene
