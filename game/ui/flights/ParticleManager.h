#pragma once
// Makes and removes the reward stars that fly from the board to the taps counter.
#include <string>

#include "engine/math/Vector3.h"
#include "game/core/SingletonBehaviour.h"

namespace game {

class ParticleManager : public SingletonBehaviour<ParticleManager> {
public:
    std::string starParticle = "Star";  // the star template, a scene setting

    engine::GameObject& SpawnStar(engine::Vector3 position);
    void RemoveParticle(engine::GameObject& particle);
};

}  // namespace game
