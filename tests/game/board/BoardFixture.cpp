/*
 * Builds a small game board for tests and translates between three views of it: rows of numbers,
 * grid nodes at scene positions, and the cells of the rules engine. Lay makes the grid and places
 * tiles, and Numbers reads them back in the same form. FollowInRules hands that state to the game
 * manager, so that Tap can play a turn on it. Build sets the width and height the other
 * conversions rely on, so it or Lay must come first.
 */
#include "tests/game/board/BoardFixture.h"

#include <string>

#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/config/RulesSettings.h"
#include "game/flow/GameManager.h"
#include "game/merge/MergeManager.h"
#include "game/scene/NodeTemplate.h"
#include "game/scene/TileTemplate.h"
#include "game/scene/TutorialTemplates.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/SpawnManager.h"
#include "game/tiles/Tile.h"
#include "tests/support/ResetGame.h"

namespace testing_support {

namespace {

// Present and awake, but never started and deaf to the bus.
template <class T, class... Args>
T& AddHeld(engine::Scene& scene, const char* name, Args&&... args) {
    T& component = scene.CreateGameObject(name).AddComponent<T>(std::forward<Args>(args)...);
    component.SetEnabled(false);
    return component;
}

}  // namespace

BoardFixture::BoardFixture() : previousHaptics(engine::Haptics::Current()) {
    ResetGame(dataFolder.Path());
    // The former haptics were saved in the initialiser list, before this replaces them; the
    // destructor puts them back.
    engine::Haptics::SetCurrent(haptics);

    // Registered before any board is built, because PlaceTile creates its object from the template
    // by name.
    game::scene::RegisterNodeTemplate(scene.templates());
    game::scene::RegisterTileTemplate(scene.templates());
    game::scene::RegisterTutorialTemplates(scene.templates());

    gameManager = &AddHeld<game::GameManager>(scene, "GameManager");
    gameManager->Progress.tutorialDone = true;
    engine::GameObject& gridObject = scene.CreateGameObject("Grid");
    grid = &gridObject.AddComponent<game::GridManager>();
    grid->GridContainer = &gridObject.CreateChild("GridContainer");
    AddHeld<game::ObjectPooler>(scene, "ObjectPooler", 0);
    AddHeld<game::SpawnManager>(scene, "SpawnManager");
    merges = &scene.CreateGameObject("MergeManager").AddComponent<game::MergeManager>();
    tiles = &scene.CreateGameObject("Tiles");
    // Drops what the setup itself has left there, so a test sees only its own events.
    events.Clear();
}

BoardFixture::~BoardFixture() { engine::Haptics::SetCurrent(previousHaptics); }

void BoardFixture::Build(int boardWidth, int boardHeight) {
    width = boardWidth;
    height = boardHeight;
    grid->GenerateGrid(game::GameManager::GetStartingTilePosition(width, height), width, height);
}

// Needs at least one row, and rows all as long as the first, since the first sets the width. A
// number of zero leaves the cell empty.
void BoardFixture::Lay(const Rows& rows) {
    Build(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if (const int number = rows[row][column]; number > 0) {
                // Cells are one unit apart and centred on the origin: with a width of 4, columns 0
                // to 3 lie at -1.5 to 1.5. Row 0 is the top one, so y falls as the row rises.
                const float x = static_cast<float>(column) - static_cast<float>(width - 1) / 2;
                const float y = static_cast<float>(height - 1) / 2 - static_cast<float>(row);
                PlaceTile(Node(x, y), number);
            }
}

game::Tile& BoardFixture::PlaceTile(game::GridNode& node, int number) {
    engine::GameObject& object = scene.Instantiate("Tile", node.Position(), tiles);
    auto& tile = *object.GetComponent<game::Tile>();
    // Materials are counted from 0 and tile numbers from 1.
    tile.InitMaterial(number - 1);
    // The node must point at the tile, since Numbers and TileAt find tiles only through their
    // node.
    node.Tile = &tile;
    return tile;
}

void BoardFixture::FollowInRules(int taps) {
    game::rules::Settings settings = game::RulesSettings();
    settings.width = width;
    settings.height = height;
    std::vector<game::rules::PlacedTile> tiles;
    const Rows rows = Numbers();
    // The rules count y from the bottom: with a height of 5, row 0 becomes y 4. Empty cells are
    // passed too, with number 0.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) tiles.push_back({{column, height - 1 - row}, rows[row][column]});
    game::rules::Game rules(settings, 1);
    rules.Restore(tiles, taps);
    gameManager->SetRules(rules);
}

void BoardFixture::Tap(float x, float y, int tapsLeft) {
    // The turn is played before the event goes out, so listeners meet the board as the turn left
    // it.
    gameManager->PlayTurn({x, y, 0});
    game::EventBus::Publish(game::event::TapAccepted{&Node(x, y), tapsLeft});
}

// Uses the same mapping as Lay in reverse, so an untouched board gives back the rows it was laid
// from, with 0 for empty cells.
Rows BoardFixture::Numbers() const {
    Rows rows(height, std::vector<int>(width, 0));
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const float x = static_cast<float>(column) - static_cast<float>(width - 1) / 2;
            const float y = static_cast<float>(height - 1) / 2 - static_cast<float>(row);
            if (const game::Tile* tile = Node(x, y).Tile) rows[row][column] = tile->Number;
        }
    return rows;
}

// Throws where there is no cell, so callers can use the reference unchecked and a mistyped
// position fails with its coordinates.
game::GridNode& BoardFixture::Node(float x, float y) const {
    game::GridNode* node = game::GridManager::NodeInPosition(grid->Nodes, {x, y, 0});
    if (!node) throw std::out_of_range("no cell at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    return *node;
}

// Tells an empty cell from a missing one: the latter already throws in Node.
game::Tile& BoardFixture::TileAt(float x, float y) const {
    game::Tile* tile = Node(x, y).Tile;
    if (!tile) throw std::out_of_range("no tile at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    return *tile;
}

// Keeps the order of the nodes, and expects no null among them.
std::vector<engine::Vector3> PositionsOf(const std::vector<game::GridNode*>& nodes) {
    std::vector<engine::Vector3> positions;
    for (const game::GridNode* node : nodes) positions.push_back(node->Position());
    return positions;
}

}  // namespace testing_support
