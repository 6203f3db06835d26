#pragma once
// Pays merges back in taps: when a tap's chain completes, one star per merge step flies from the
// tapped tile along a curve to the taps counter; when the stars land, the taps count rises by
// their number and a star effect shows for two seconds.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "game/core/Events.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class ParticleManager;

class ShowStars : public engine::Component {
public:
    engine::Ref<engine::GameObject> starVFX;  // template setting: shown at landing, hidden at rest

    void SpawnStars(const event::ChainComplete& chain);
    engine::Vector3 starDestination() const { return starDest; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Fly(engine::GameObject& star, engine::Vector3 startPos, bool leftSide);
    engine::Sequence Landing(int count);

    engine::Ref<ParticleManager> particleManager;
    engine::Ref<engine::Camera> cam;
    engine::Vector3 starDest{};
    bool left = true;
};

}  // namespace game
