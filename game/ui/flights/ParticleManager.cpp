/*
 * Creates stars from a template and destroys them on request, keeping no record of those alive.
 */
#include "game/ui/flights/ParticleManager.h"

namespace game {

engine::GameObject& ParticleManager::SpawnStar(engine::Vector3 position) {
    return scene().Instantiate(starParticle, position);
}

void ParticleManager::RemoveParticle(engine::GameObject& particle) { scene().Destroy(particle); }

}  // namespace game
