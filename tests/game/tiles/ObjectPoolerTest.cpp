/*
 * Checks how the pool of tiles hands out, grows and switches off its objects. A pool starts with
 * amountToPool inactive tiles as its children; a request activates a free one at the given
 * position, or adds a new one if it finds none. GetActiveTiles goes by whether the objects are
 * switched on, so a tile counts from the moment it is handed out until it is switched off.
 */
#include "game/tiles/ObjectPooler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Tween.h"
#include "game/tiles/Tile.h"
#include "tests/game/tiles/TilesFixture.h"

namespace {

using namespace testing_support;
using game::ObjectPooler;

class ObjectPoolerTest : public TilesFixture {
protected:
    // The amount goes to the component's constructor, so it is already known when the pool fills
    // itself.
    ObjectPooler& MakePool(int amountToPool) {
        return scene.CreateGameObject("Pool").AddComponent<ObjectPooler>(amountToPool);
    }
};

TEST_F(ObjectPoolerTest, AFreshPoolHoldsItsTilesSwitchedOffUnderItself) {
    ObjectPooler& pool = MakePool(5);
    ASSERT_EQ(pool.pooledObjects().size(), 5u);
    for (engine::GameObject* object : pool.pooledObjects()) {
        EXPECT_FALSE(object->activeSelf());
        EXPECT_EQ(object->parent(), &pool.gameObject());
        EXPECT_EQ(object->transform().position(), (engine::Vector3{0, 0, 0}));
        EXPECT_NE(object->GetComponent<game::Tile>(), nullptr);
    }
    EXPECT_TRUE(pool.GetActiveTiles().empty());
}

TEST_F(ObjectPoolerTest, ARequestHandsOutAFreeTileActiveAtThePosition) {
    ObjectPooler& pool = MakePool(3);
    const engine::Vector3 where{1.5f, -2, 0};
    engine::GameObject* object = pool.GetPooledObject(where);
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(object->transform().position(), where);
    EXPECT_EQ(pool.pooledObjects().size(), 3u);
    // Not yet initialised, it already counts as in play.
    EXPECT_EQ(pool.GetActiveTiles(), (std::vector<game::Tile*>{object->GetComponent<game::Tile>()}));
}

TEST_F(ObjectPoolerTest, WithEveryTileInPlayTheNextRequestMakesAnotherActiveOne) {
    // The empty pool has nothing to search and must make its very first tile; the other has all
    // three tiles in use.
    for (const int amount : {0, 3}) {
        SCOPED_TRACE("pool of " + std::to_string(amount));
        ObjectPooler& pool = MakePool(amount);
        for (int i = 0; i < amount; ++i) pool.GetPooledObject({0, 0, 0});
        const engine::Vector3 where{-1, 4, 0};
        engine::GameObject* grown = pool.GetPooledObject(where);
        ASSERT_EQ(pool.pooledObjects().size(), static_cast<std::size_t>(amount + 1));
        EXPECT_TRUE(grown->activeInHierarchy());
        EXPECT_EQ(grown->transform().position(), where);
        EXPECT_EQ(grown->parent(), &pool.gameObject());
        // The pool of the first round is still in the scene with its tile switched on, so the
        // count also shows that a pool lists just its own tiles.
        EXPECT_EQ(pool.GetActiveTiles().size(), static_cast<std::size_t>(amount + 1));
    }
}

TEST_F(ObjectPoolerTest, OnlyTheFirstAmountToPoolEntriesAreExamined) {
    // One tile pooled, two made: after each shuffle the free one sits second half of the time,
    // and then the pool grows although a tile is free.
    ObjectPooler& pool = MakePool(1);
    pool.GetPooledObject({0, 0, 0});
    engine::GameObject* free = pool.GetPooledObject({0, 0, 0});
    bool grewPastAFreeTile = false;
    // The loop ends at the first growth, so each attempt begins with exactly two tiles. If the
    // free one sits second half of the time, twenty attempts all miss about once in a million
    // runs.
    for (int attempt = 0; attempt < 20 && !grewPastAFreeTile; ++attempt) {
        // An earlier attempt may have handed this tile out and switched it on, so it is freed
        // again each time.
        free->SetActive(false);
        const std::size_t before = pool.pooledObjects().size();
        engine::GameObject* handed = pool.GetPooledObject({0, 0, 0});
        grewPastAFreeTile = pool.pooledObjects().size() > before;
        EXPECT_TRUE(handed == free || grewPastAFreeTile);
    }
    EXPECT_TRUE(grewPastAFreeTile);
    EXPECT_FALSE(free->activeSelf());
}

TEST_F(ObjectPoolerTest, DisableObjectsSwitchesOffEveryTileEvenMidMotion) {
    ObjectPooler& pool = MakePool(2);
    // The third request makes the pool grow past its amount of two, so switching off must cover
    // the added tile too.
    for (int i = 0; i < 3; ++i) pool.GetPooledObject({0, 0, 0});
    engine::Tween::Move(pool.pooledObjects().front()->transform(), {0, -5, 0}, 1.0f);
    // A fifth of the one-second move has passed, so the tile is switched off while its tween is
    // still running.
    RunFor(0.2);
    pool.DisableObjects();
    EXPECT_TRUE(std::none_of(pool.pooledObjects().begin(), pool.pooledObjects().end(),
                             [](engine::GameObject* object) { return object->activeSelf(); }));
    EXPECT_TRUE(pool.GetActiveTiles().empty());
}

}  // namespace
