#pragma once
// A simple particle effect: bursts of small shapes that fly out from the object, slow down and
// fade. Only the start colour is set by the game; the rest is the template's.
// Nothing is emitted while nothing draws.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    Color startColor{1, 1, 1, 1};
    float startSize = 0.2f;
    float startSpeed = 2.0f;
    float lifetime = 0.5f;
    int burstCount = 12;
    bool playOnEnable = true;
    int sortingOrder = 0;

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void Play() { Emit(burstCount); }
    void Emit(int count);
    void Clear() { particles_.clear(); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<Particle> particles_;
};

}  // namespace engine
