// With the system's reduced motion on, a refused tap no longer shakes its tile and the landed
// tiles show no trail; the game plays the same.
#include <gtest/gtest.h>

#include "engine/base/Screen.h"
#include "engine/scene/GameObject.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/Tile.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"

using namespace testing_support;

namespace {

struct Motion {
    int shaking = 0;
    int trails = 0;
};

Motion MotionOnTheBoard() {
    Motion motion;
    for (const game::Tile* tile : game::ObjectPooler::instance()->GetActiveTiles()) {
        motion.shaking += tile->Shaking() ? 1 : 0;
        motion.trails += tile->shortTrail->activeSelf() || tile->longTrail->activeSelf() ? 1 : 0;
    }
    return motion;
}

}  // namespace

TEST(ReducedMotionTest, DropsTheShakeAndTheTrails) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        GameFixture game({.saved = SavedLevel{TwoStepChain()}});
        engine::Screen::SetReducedMotion(reduced);
        game.Restart();  // as the platform sets it: before the scene is built
        game.Tap(1, 0);  // a chain, then a refill
        game.Settle();
        const int trails = MotionOnTheBoard().trails;
        const Board board = game.CurrentBoard();
        int column = 0, row = 0;
        for (int r = 0; r < static_cast<int>(board.size()); ++r)
            for (int c = 0; c < static_cast<int>(board[r].size()); ++c)
                if (board[r][c] > board[board.size() - 1 - row][column]) {
                    column = c;
                    row = static_cast<int>(board.size()) - 1 - r;
                }
        game.Tap(column, row);  // the highest number: refused
        const int shaking = MotionOnTheBoard().shaking;
        engine::Screen::SetReducedMotion(false);
        EXPECT_EQ(trails > 0, !reduced) << trails;
        EXPECT_EQ(shaking > 0, !reduced) << shaking;
    }
}
