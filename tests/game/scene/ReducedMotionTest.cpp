// With the system's reduced motion on, a refused tap's tile flashes without moving and the landed
// tiles show no trail; the game plays the same.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/base/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/Tile.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"

using namespace testing_support;

namespace {

int TrailsOnTheBoard() {
    int trails = 0;
    for (const game::Tile* tile : game::ObjectPooler::instance()->GetActiveTiles())
        trails += tile->shortTrail->activeSelf() || tile->longTrail->activeSelf() ? 1 : 0;
    return trails;
}

}  // namespace

TEST(ReducedMotionTest, DropsTheTrailsAndTheShakesMovementButKeepsItsFlash) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        int trails = 0;
        {
            GameFixture game({.saved = SavedLevel{TwoStepChain()}});
            engine::Screen::SetReducedMotion(reduced);
            game.Restart();  // as the platform sets it: before the scene is built
            game.Tap(1, 0);  // a chain, then a refill
            game.Settle();
            trails = TrailsOnTheBoard();
        }

        GameFixture refusing({.saved = SavedLevel{Staircase(), 5}});
        engine::Screen::SetReducedMotion(reduced);
        std::map<const game::Tile*, float> rest;
        for (const game::Tile* tile : game::ObjectPooler::instance()->GetActiveTiles())
            rest[tile] = tile->Render->transform().localPosition().x;
        refusing.Tap(1, 1);  // the staircase's highest number: refused
        const game::Tile* refused = nullptr;
        for (const game::Tile* tile : game::ObjectPooler::instance()->GetActiveTiles())
            if (tile->Shaking()) refused = tile;
        ASSERT_NE(refused, nullptr) << "the refusal still shows";
        refusing.Session().platform().RunFor(game::Tile::kShakeDuration / 5);
        const float moved = std::abs(refused->Render->transform().localPosition().x - rest.at(refused));
        const float light = refused->Render->tint.r;
        engine::Screen::SetReducedMotion(false);
        EXPECT_EQ(trails > 0, !reduced) << trails;
        EXPECT_EQ(moved > 0, !reduced) << moved;
        EXPECT_LT(light, 0.9f) << "the colour flashes dim either way";
    }
}
