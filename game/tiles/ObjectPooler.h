#pragma once
// Owns every tile object of the game. It makes AmountToPool tiles up front, hands out a free one
// (placed and switched on) whenever a tile is needed, makes another when none of those it looks at
// is free, and switches them all off when a level is torn down. A tile returns to the pool by
// being switched off; nothing is destroyed. The active pooled tiles are "the tiles in play".
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/SingletonBehaviour.h"

namespace game {

class Tile;

class ObjectPooler : public SingletonBehaviour<ObjectPooler> {
public:
    ObjectPooler() = default;
    explicit ObjectPooler(int amountToPool) : AmountToPool(amountToPool) {}

    // Scene setting: tiles made at creation, and how many list entries a request examines.
    int AmountToPool = 0;

    // A tile object, active, at pos. It still shows whatever its last use left on it.
    engine::GameObject* GetPooledObject(engine::Vector3 pos);
    // The Tile of every active pooled object; the order means nothing.
    std::vector<Tile*> GetActiveTiles() const;
    void DisableObjects();

    const std::vector<engine::GameObject*>& pooledObjects() const { return pooled; }

protected:
    void Awake() override;

private:
    void Shuffle();
    engine::GameObject& MakeInstance(engine::Vector3 pos);
    static void PrepareObject(engine::GameObject& obj, engine::Vector3 pos);

    std::vector<engine::GameObject*> pooled;  // children of this object, so they live as long as it
    std::string objectToPool;
};

}  // namespace game
