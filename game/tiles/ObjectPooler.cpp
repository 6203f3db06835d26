#include "game/tiles/ObjectPooler.h"

#include <algorithm>
#include <utility>

#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "game/core/config/AssetsConfiguration.h"
#include "game/tiles/Tile.h"

namespace game {

void ObjectPooler::Awake() {
    objectToPool = AssetsConfiguration::instance()->ColorTheme->TileTemplate;
    pooled.clear();
    for (int i = 0; i < AmountToPool; ++i) MakeInstance({0, 0, 0}).SetActive(false);
}

engine::GameObject* ObjectPooler::GetPooledObject(engine::Vector3 pos) {
    Shuffle();
    // Only the first AmountToPool entries are looked at, so a grown pool can grow again while
    // a free tile waits further down the list.
    const std::size_t examined = std::min(pooled.size(), static_cast<std::size_t>(std::max(0, AmountToPool)));
    for (std::size_t i = 0; i < examined; ++i) {
        if (!pooled[i]->activeInHierarchy()) {
            PrepareObject(*pooled[i], pos);
            return pooled[i];
        }
    }
    return &MakeInstance(pos);
}

std::vector<Tile*> ObjectPooler::GetActiveTiles() const {
    std::vector<Tile*> tiles;
    tiles.reserve(pooled.size());
    for (engine::GameObject* object : pooled)
        if (object->activeInHierarchy()) tiles.push_back(object->GetComponent<Tile>());
    return tiles;
}

void ObjectPooler::DisableObjects() {
    for (engine::GameObject* object : pooled) object->SetActive(false);
}

// Fisher–Yates from the end, on the looks' generator: which object shows a tile is no rule.
void ObjectPooler::Shuffle() {
    for (int k = static_cast<int>(pooled.size()); k > 1;) {
        const int j = engine::Random::Range(0, k);
        --k;
        std::swap(pooled[static_cast<std::size_t>(j)], pooled[static_cast<std::size_t>(k)]);
    }
}

engine::GameObject& ObjectPooler::MakeInstance(engine::Vector3 pos) {
    engine::GameObject& object = scene().Instantiate(objectToPool, pos, &gameObject());
    pooled.push_back(&object);
    return object;
}

void ObjectPooler::PrepareObject(engine::GameObject& obj, engine::Vector3 pos) {
    obj.SetActive(true);
    obj.transform().SetPosition(pos);
}

}  // namespace game
