/*
 * Builds a linked board of cells outwards from a start position and later plays a turn's falls on
 * it. Building is a mutual recursion: GenerateGrid lists a cell and has CheckNeighbour look at the
 * four places around it, which calls GenerateGrid again where no cell stands yet. In play,
 * ChainComplete starts a sequence that leads to RunGravityPass, and WaitTillSlide comes back to it
 * until a pass takes no fall from the story. Both halves share Nodes; a gravity pass sorts that
 * list in place, so an index into it is no lasting name for a cell.
 */
#include "game/board/GridManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/math/Vector2.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "game/board/GridNode.h"
#include "game/board/PositionSort.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/config/AssetsConfiguration.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/flow/GameManager.h"
#include "game/merge/MergeManager.h"
#include "game/tiles/Tile.h"
#include "game/util/MathHelper.h"

namespace game {

void GridManager::Awake() {
    nodeTemplate = AssetsConfiguration::instance()->ColorTheme->NodeTemplate;
    innerSlideTime = GameplayConfiguration::instance()->InnerSlideTime;
}

void GridManager::OnEnable() { EventBus::Subscribe<&GridManager::SlideTiles>(this); }

void GridManager::OnDisable() { EventBus::Unsubscribe<&GridManager::SlideTiles>(this); }

GridNode* GridManager::GenerateGrid(engine::Vector3 position, int width, int height) {
    if (OutsideBoard(position, width, height)) return nullptr;
    GridNode* node = NodeInPosition(Nodes, position);
    if (!node) node = &CreateNode(position);
    node->gameObject().SetName("Node: " + node->Position().ToString());
    // The cell must be in Nodes before its neighbours are explored: they look back for it there,
    // and would build it a second time if it were missing.
    if (std::find(Nodes.begin(), Nodes.end(), node) == Nodes.end()) Nodes.push_back(node);
    ListCell(*node, width, height);
    // Depth first: a new cell is listed before its own neighbours are explored, which fixes the
    // order of Nodes and of every Neighbours list.
    CheckNeighbour(*node, position + left, width, height);
    CheckNeighbour(*node, position + right, width, height);
    CheckNeighbour(*node, position + up, width, height);
    CheckNeighbour(*node, position + down, width, height);
    return node;
}

// The board is centred on the origin, one unit a cell: its bottom-left cell is the rules' cell 0.
void GridManager::ListCell(GridNode& node, int width, int height) {
    // At width 5 the columns stand at x = -2 to 2, so adding 2 gives 0 to 4; column 2 of row 1
    // becomes cell 1 * 5 + 2 = 7. Rounding takes up small float errors.
    const auto column = static_cast<int>(std::lround(node.Position().x + static_cast<float>(width - 1) / 2));
    const auto row = static_cast<int>(std::lround(node.Position().y + static_cast<float>(height - 1) / 2));
    node.Cell = row * width + column;
}

GridNode& GridManager::NodeOfCell(int cell) const {
    const auto found =
        std::find_if(Nodes.begin(), Nodes.end(), [cell](const GridNode* node) { return node->Cell == cell; });
    if (found == Nodes.end()) throw std::out_of_range("GridManager: the board has no cell " + std::to_string(cell));
    return **found;
}

bool GridManager::OutsideBoard(engine::Vector3 position, int width, int height) {
    // The edge lies half a unit past the outermost centres: at width 5 it is 2.5, so x = 2 is
    // inside and x = 3 outside.
    const float w = static_cast<float>(width) * 0.5f;
    const float h = static_cast<float>(height) * 0.5f;
    return MathHelper::LessOrApproximately(position.x, -w) || MathHelper::MoreOrApproximately(position.x, w) ||
           MathHelper::MoreOrApproximately(position.y, h) || MathHelper::LessOrApproximately(position.y, -h);
}

GridNode& GridManager::CreateNode(engine::Vector3 position) {
    // Nothing here hands the node its position: GridNode::Awake reads it from the transform, so
    // that must have run before Position is used below.
    engine::GameObject& object = scene().Instantiate(nodeTemplate, position, GridContainer.get());
    auto* node = object.GetComponent<GridNode>();
    if (!node) throw std::logic_error("GridManager: the template \"" + nodeTemplate + "\" has no GridNode");
    ReachTileClipTo(*node);
    return *node;
}

void GridManager::ReachTileClipTo(const GridNode& node) {
    if (!TileClip) return;
    constexpr float kOpen = 1000;     // the sides and the bottom stay open: tiles leave only from the top
    constexpr float kPopRoom = 0.1f;  // a top-row tile's merge pop reaches this far past its cell
    const float top = node.Position().y + 0.5f + kPopRoom;
    engine::Rect& area = TileClip->area;
    // A disabled clip may still hold the last board's area, so the old top counts only while the
    // clip is on. A top cell at y = 2 gives 2.6.
    const float highest = TileClip->enabled() ? std::max(area.yMax(), top) : top;
    area = {-kOpen, -kOpen, 2 * kOpen, highest + kOpen};
    TileClip->SetEnabled(true);
}

void GridManager::CheckNeighbour(GridNode& node, engine::Vector3 position, int width, int height) {
    GridNode* other = NodeInPosition(Nodes, position);
    if (!other) other = GenerateGrid(position, width, height);
    // A newly built neighbour has already found this cell and linked both ways by the time
    // GenerateGrid returns; this test prevents a double link.
    if (!other || std::find(node.Neighbours.begin(), node.Neighbours.end(), other) != node.Neighbours.end()) return;
    node.Neighbours.push_back(other);
    if (std::find(other->Neighbours.begin(), other->Neighbours.end(), &node) == other->Neighbours.end())
        other->Neighbours.push_back(&node);
}

GridNode* GridManager::NodeInPosition(const std::vector<GridNode*>& nodes, engine::Vector3 newPos) {
    const auto found = std::find_if(nodes.begin(), nodes.end(), [newPos](const GridNode* node) {
        // Centres are one unit apart, so a cell's own centre matches that cell alone; a point half
        // way between two matches whichever comes first in the list.
        return MathHelper::CloseEnough(engine::Vector2(node->Position()), engine::Vector2(newPos), kNodeSearchDistance);
    });
    return found == nodes.end() ? nullptr : *found;
}

void GridManager::ResetGrid() {
    for (GridNode* node : Nodes) scene().Destroy(node->gameObject());
    Nodes.clear();
    if (TileClip) TileClip->SetEnabled(false);
}

void GridManager::SlideTiles(const event::ChainComplete& chain) {
    StartSequence(DelayedSlideTiles(chain.merges, chain.position));
}

engine::Sequence GridManager::DelayedSlideTiles(int, engine::Vector3) {
    GameManager& game = *GameManager::instance();
    if (game.Progress.tutorialDone) {
        RunGravityPass();
        co_return;
    }
    if (!game.Rules().TutorialDone()) {
        EventBus::Publish(event::FirstTutorialDone{});
        co_return;
    }
    EventBus::Publish(event::SecondTutorialDone{});
    co_await engine::WaitForSeconds{kTutorialEndDelay};
    // Set ahead of StartLevel, so the level starts with the tutorial marked done.
    game.Progress.tutorialDone = true;
    game.StartLevel();
}

void GridManager::RunGravityPass() {
    // In rows, bottom first, as the rules list the cells once a tile has fallen.
    PositionSort::Sort(Nodes, &PositionSort::DownTopLeftRight);
    rules::StoryReader& story = GameManager::instance()->TurnStory();
    story.Require(rules::StoryKind::Gravity);
    float longest = 0;
    bool fell = false;
    while (const rules::StoryEvent* fall = story.Take(rules::StoryKind::Fall)) {
        GridNode& from = NodeOfCell(fall->cell);
        GridNode& landing = NodeOfCell(fall->other);
        // The order of falls matters: with tiles in rows 1 and 2 above an empty row 0, the fall
        // from 1 to 0 must come before 2 to 1, or the landing cell is still taken and this throws.
        if (!from.Tile || landing.Tile) throw std::logic_error("GridManager: a fall the board cannot make");
        landing.Tile = std::exchange(from.Tile, nullptr);
        const float steps = std::round(from.Position().y - landing.Position().y);
        const float duration = innerSlideTime * steps;
        engine::Tween::Move(landing.Tile->transform(), landing.Position(), duration).SetEase(engine::Ease::OutQuad);
        // The falls run side by side, so waiting for the longest covers them all: at 0.1 a step,
        // drops of 1 and 3 rows wait 0.3.
        longest = std::max(longest, duration);
        fell = true;
    }
    if (!fell) EventBus::Publish(event::GravitySettled{});
    else StartSequence(WaitTillSlide(longest));
}

engine::Sequence GridManager::WaitTillSlide(float time) {
    co_await engine::WaitForSeconds{time};
    // Started on the merge manager, so that it lives and dies with that object.
    MergeManager* merges = MergeManager::instance();
    co_await merges->StartSequence(merges->AfterFallMerge());
    // Started anew and not awaited, so this sequence ends here; the arguments are mere fillers.
    StartSequence(DelayedSlideTiles(0, {}));
}

}  // namespace game
