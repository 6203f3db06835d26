#pragma once
// The game scene, in code: which objects exist, which components they carry and their scene
// settings, and the templates they make at run time. The headless runner, the tests and the
// desktop game all play this same scene.
namespace engine {
class Scene;
}

namespace game::scene {

// What a run may add to the scene.
struct SceneChoices {
    bool recordingHand = false;  // the pointing hand for recordings (H shows it, F makes it follow)
};

void BuildGameScene(engine::Scene& scene, SceneChoices choices = {});

}  // namespace game::scene
