/*
 * Sends presses and releases through the engine's input queue and watches the scale of the tile
 * under them. Both tests find a node on a saved board, project its position to the screen and
 * queue mouse events at that point. Queued events take effect only when frames run, so each check
 * follows a Frames call.
 */
#include "game/play/PressedTile.h"

#include <gtest/gtest.h>

#include "app/GameDump.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/play/PlayerInput.h"
#include "game/play/TapManager.h"
#include "game/tiles/Tile.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"

using namespace testing_support;

namespace {

// The staircase's top-right 1 (cell 4 6) merges nothing when tapped.
constexpr int kColumn = 4, kRow = 6;

// The cell as the game's taps name it: column from the left, row from the bottom.
const game::GridNode& NodeAt(int column, int row) {
    const chainup::BoardGeometry geometry = chainup::CurrentBoardGeometry();
    // Column and row values count halves of a world unit, so a value of 3 lies at 1.5.
    const engine::Vector3 centre{static_cast<float>(geometry.columns.at(column)) / 2,
                                 static_cast<float>(geometry.rows.at(row)) / 2, 0};
    return *game::GridManager::NodeInPosition(game::GridManager::instance()->Nodes, centre);
}

engine::Vector2 ScreenPointOf(const game::GridNode& node) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(node.Position());
    return {screen.x, screen.y};
}

void Button(bool down, engine::Vector2 at, double time) {
    engine::Input::Queue(
        {.kind = engine::InputEvent::Kind::MouseButton, .position = at, .down = down, .button = 0, .time = time});
}

float ScaleOf(const game::Tile& tile) { return tile.transform().localScale().x; }

TEST(PressedTileTest, ThePressedTileDipsUntilTheReleaseWhichAloneDecidesTheTap) {
    struct Case {
        const char* what;
        double held;
        int tapsSpent;
    };
    for (const Case& c : {Case{"a tap", 0.1, 1}, Case{"held past the tap time", 0.4, 0}}) {
        SCOPED_TRACE(c.what);
        GameFixture game({.saved = SavedLevel{CornerMerge(), 5}});
        const game::GridNode& node = NodeAt(kColumn, kRow);
        const game::Tile& tile = *node.Tile;
        const chainup::Board board = game.CurrentBoard();
        // Both cases run the same six frames between press and release and differ only in the
        // release's time stamp. The length of the press therefore comes from the stamps, not from
        // the frames run.
        const double now = game.Session().scene().clock().time;

        Button(true, ScreenPointOf(node), now);
        game.Session().Frames(1);
        EXPECT_FLOAT_EQ(ScaleOf(tile), game::PressedTile::kDip) << "dipped from the first frame";
        game.Session().Frames(5);
        EXPECT_FLOAT_EQ(ScaleOf(tile), game::PressedTile::kDip) << "as long as the press lasts";
        EXPECT_EQ(game.CurrentBoard(), board) << "a press alone changes nothing";
        EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 5);

        Button(false, ScreenPointOf(node), now + c.held);
        game.Session().Frames(1);
        EXPECT_FLOAT_EQ(ScaleOf(tile), 1) << "back at the release";
        // The tap leaves 5 - 1 = 4, and no reward adds to it because this tile merges nothing. The
        // long press leaves all 5.
        EXPECT_EQ(game::TapManager::instance()->TapsLeft(), 5 - c.tapsSpent);
    }
}

TEST(PressedTileTest, NothingDipsWhileTheBoardTakesNoTapsOrOffTheBoard) {
    GameFixture game({.saved = SavedLevel{CornerMerge(), 5}});
    const game::GridNode& node = NodeAt(kColumn, kRow);
    game::EventBus::Publish(game::event::DisableInput{});
    Button(true, ScreenPointOf(node), 0);
    game.Session().Frames(1);
    EXPECT_FLOAT_EQ(ScaleOf(*node.Tile), 1);
    EXPECT_EQ(game.Session().scene().FindFirstObjectOfType<game::PressedTile>()->pressed(), nullptr);
    // This release is only queued. The next Frames call handles it together with the corner press,
    // after EnableInput has gone out, so the second check covers a press off the board with input
    // on.
    Button(false, ScreenPointOf(node), 0.05);
    game::EventBus::Publish(game::event::EnableInput{});
    Button(true, {1, 1}, 1);  // the screen's corner, far from the board
    game.Session().Frames(1);
    EXPECT_EQ(game.Session().scene().FindFirstObjectOfType<game::PressedTile>()->pressed(), nullptr);
}

}  // namespace
