#pragma once
// A small headless scene for board and merge tests: the settings assets that ship, the node and
// tile templates, the board, its gravity and the merge manager, and the managers they reach (game
// flow, spawner, pool, settings, tutorial, announcer) held still so that only the code under test
// moves tiles. Boards are laid out as rows of numbers from top to bottom, 0 for an empty cell.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Scene.h"
#include "engine/services/CountingHaptics.h"
#include "tests/support/EventLog.h"
#include "tests/support/TempFolder.h"

namespace game {
class GameManager;
class Gravity;
class GridManager;
class GridNode;
class MergeManager;
class Tile;
}  // namespace game

namespace testing_support {

using Rows = std::vector<std::vector<int>>;

class BoardFixture : public ::testing::Test {
protected:
    // Frames of 10 ms, so that the game's waits fall on frame boundaries.
    static constexpr double kFrameStep = 0.01;

    BoardFixture();
    ~BoardFixture() override;

    // Generates the width × height board from its usual start cell.
    void Build(int width, int height);
    // Builds a board of the rows' size and puts a tile showing each non-zero number in its cell.
    void Lay(const Rows& rows);
    game::Tile& PlaceTile(game::GridNode& node, int number);
    // The game flow's rules model restored from the board as laid (full, so that the model keeps
    // it as it is), with the settings that ship: a tap played in it tells the story the scene plays.
    void FollowInRules(int taps = 5);
    // An accepted tap, as the tap manager makes it: the model plays the turn, the scene animates it.
    void Tap(float x, float y, int tapsLeft);
    // The numbers the cells' tiles show, as rows from top to bottom; 0 for an empty cell.
    Rows Numbers() const;

    game::GridNode& Node(float x, float y) const;
    game::Tile& TileAt(float x, float y) const;
    void RunFor(double seconds) { platform.RunFor(seconds); }

    TempFolder dataFolder;
    std::shared_ptr<engine::Haptics> previousHaptics;
    std::shared_ptr<engine::CountingHaptics> haptics = std::make_shared<engine::CountingHaptics>();
    engine::Scene scene;
    engine::HeadlessPlatform platform{scene, engine::HeadlessClock{kFrameStep}};
    EventLog events;
    game::GameManager* gameManager = nullptr;
    game::GridManager* grid = nullptr;
    game::Gravity* gravity = nullptr;
    game::MergeManager* merges = nullptr;

private:
    engine::GameObject* tiles = nullptr;
    int width = 0;
    int height = 0;
};

std::vector<engine::Vector3> PositionsOf(const std::vector<game::GridNode*>& nodes);

}  // namespace testing_support
