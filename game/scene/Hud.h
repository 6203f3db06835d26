#pragma once
// The interface that lives as long as the app: the pointer dispatcher with its double-tap lock,
// the gameplay background behind the board, the HUD canvas under every screen with the point
// where the reward stars land and their effect, the menu button, the keyboard's focus ring, and
// when asked the hand picture for recordings.
namespace engine {
class Scene;
}

namespace game::scene {

// Needs the camera and the ParticleManager in the scene already.
void BuildHud(engine::Scene& scene, bool recordingHand);

}  // namespace game::scene
