/*
 * Puts tiles on the board's nodes: at level start, from a save, and after gravity leaves holes.
 * The starting paths go through TakeTile, which shows the board's number for the cell. Refill
 * instead reads the new numbers from the turn's story, drops the tiles in, and starts
 * FinishSequence, which either enables input or, through EliminateMinimum, runs DeleteTooSmall.
 * The story is consumed in order, so the steps that take events from it must keep their sequence.
 */
#include "game/tiles/SpawnManager.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/board/PositionSort.h"
#include "game/core/EventBus.h"
#include "game/core/Events.h"
#include "game/core/GameData.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/flow/GameManager.h"
#include "game/rules/StoryReader.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/Tile.h"

namespace game {

using rules::StoryKind;

namespace {

// New tiles start five units above their cell and fall into it.
constexpr engine::Vector3 kDropFrom{0, 5, 0};
constexpr float kLandedToTrailSwap = 0.2f;

// Removal: each too small tile hops once off the bottom of the board, towards the camera.
constexpr engine::Vector3 kJumpOffBy{0, -7, -1};
constexpr float kJumpHeight = 4;
constexpr float kJumpDuration = 0.6f;
// Longer than kJumpDuration, so the jumping tiles have 0.4 s to finish and be switched off before
// ChainComplete goes out.
constexpr float kRemovalToGravity = 1;

constexpr engine::Vector3 kSpriteMaskPosition{0.48f, -1.18f, -2};

rules::StoryReader& Story() { return GameManager::instance()->TurnStory(); }

}  // namespace

void SpawnManager::Awake() {
    pooler = ObjectPooler::instance();
    outerSlideTime = GameplayConfiguration::instance()->OuterSlideTime;
    // A pointer to GridManager's own list, not a copy, so the sort in SpawnFirstTutorial reorders
    // it there too.
    nodes = &GridManager::instance()->Nodes;
}

void SpawnManager::OnEnable() {
    EventBus::Subscribe<&SpawnManager::FillUpGrid>(this);
    EventBus::Subscribe<&SpawnManager::FillUpGridTutorial>(this);
}

void SpawnManager::OnDisable() {
    EventBus::Unsubscribe<&SpawnManager::FillUpGrid>(this);
    EventBus::Unsubscribe<&SpawnManager::FillUpGridTutorial>(this);
}

void SpawnManager::SpawnTiles(const rules::Board& board) {
    for (GridNode* node : *nodes) TakeTile(node->Position(), *node, board);
}

GridNode* SpawnManager::RestoreTarget(const GameData::TileData& entry) const {
    GridNode* node = GridManager::NodeInPosition(*nodes, entry.Position);
    // A number below 1 cannot be shown, and a second entry for a filled cell would leave a
    // tile in play without a cell: such entries are as unusable as one off the board.
    return node && !node->Tile && entry.Number >= 1 ? node : nullptr;
}

// An entry's number only decides whether the entry is usable; the number shown comes from the
// board. Cells left without a tile by skipped or absent entries are filled from the board
// afterwards.
void SpawnManager::SpawnTilesFromSave(const GameData& gameData, const rules::Board& board) {
    for (const GameData::TileData& entry : gameData.Tiles)
        if (GridNode* node = RestoreTarget(entry)) TakeTile(entry.Position, *node, board);
    FillHoles(board);
}

void SpawnManager::FillHoles(const rules::Board& board) {
    for (GridNode* node : *nodes)
        if (!node->Tile) TakeTile(node->Position(), *node, board);
}

void SpawnManager::SpawnFirstTutorial(const rules::Board& board) {
    PositionSort::Sort(*nodes, &PositionSort::TopDownLeftRight);
    for (GridNode* node : *nodes) TakeTile(node->Position(), *node, board);
    scene().Instantiate(spriteMask, kSpriteMaskPosition);
}

void SpawnManager::FillUpGrid(const event::GravitySettled&) { Refill(); }

void SpawnManager::FillUpGridTutorial(const event::FirstTutorialDone&) { Refill(); }

// Tiles number from 1 but InitMaterial takes an index from 0, so number 1 passes 0. The node must
// be free, since its Tile is overwritten.
Tile& SpawnManager::TakeTile(engine::Vector3 position, GridNode& node, const rules::Board& board) {
    Tile* tile = pooler->GetPooledObject(position)->GetComponent<Tile>();
    node.Tile = tile;
    tile->InitMaterial(board.Number(node.Cell) - 1);
    return *tile;
}

void SpawnManager::Refill() {
    // Indexed by cell, so the order of the nodes does not matter; 0 means the story gave that cell
    // no number.
    refillNumbers.assign(nodes->size(), 0);
    rules::StoryReader& story = Story();
    std::size_t told = 0;
    for (; const rules::StoryEvent* refill = story.Take(StoryKind::Refill); ++told)
        refillNumbers.at(static_cast<std::size_t>(refill->cell)) = refill->number;
    std::vector<GridNode*> emptyNodes;
    std::copy_if(nodes->begin(), nodes->end(), std::back_inserter(emptyNodes),
                 [](const GridNode* node) { return !node->Tile; });
    // This test and the zero test below together prove that the story and the holes match. If the
    // story named one cell twice, the counts could still agree, but some empty cell would be left
    // with 0.
    if (emptyNodes.size() != told) throw std::logic_error("SpawnManager: the story refills other cells");
    for (GridNode* node : emptyNodes) {
        const int number = refillNumbers[static_cast<std::size_t>(node->Cell)];
        if (number == 0) throw std::logic_error("SpawnManager: the story refills other cells");
        Tile* tile = pooler->GetPooledObject(node->Position() + kDropFrom)->GetComponent<Tile>();
        node->Tile = tile;
        // A pooled tile still shows its last use, so its trail, pose and number are all set anew.
        tile->HideShortTrail();
        tile->PlayIdle();
        tile->InitMaterial(number - 1);
        tile->ShowLongTrail();
        engine::Tween::Move(tile->transform(), node->Position(), outerSlideTime).SetEase(engine::Ease::InQuad);
    }
    StartSequence(FinishSequence(std::move(emptyNodes)));
}

// The list is taken by value because the coroutine outlives Refill's call; a reference would
// dangle after the first wait. That wait equals the drop tween's duration.
engine::Sequence SpawnManager::FinishSequence(std::vector<GridNode*> emptyNodes) {
    // The new tiles land; the turn's outcome was saved with its tap.
    co_await engine::WaitForSeconds{outerSlideTime};
    co_await engine::WaitForSeconds{kLandedToTrailSwap};
    for (GridNode* node : emptyNodes) {
        node->Tile->HideLongTrail();
        node->Tile->ShowShortTrail();
    }
    // Input stays off here when tiles are to be removed; DeleteTooSmall then publishes
    // ChainComplete instead.
    if (!EliminateMinimum()) EventBus::Publish(event::EnableInput{});
}

bool SpawnManager::EliminateMinimum() {
    rules::StoryReader& story = Story();
    // These two results are not needed; they are taken to move the story on to a possible
    // Eliminate.
    story.Take(StoryKind::Tutorial);
    story.Take(StoryKind::Settled);
    const rules::StoryEvent* eliminate = story.Take(StoryKind::Eliminate);
    if (!eliminate) return false;
    const GridManager& grid = *GridManager::instance();
    std::vector<GridNode*> toDelete;
    toDelete.reserve(static_cast<std::size_t>(eliminate->count));
    // The Eliminate event's count says how many Remove events follow, one for each cell to clear.
    for (int i = 0; i < eliminate->count; ++i)
        toDelete.push_back(&grid.NodeOfCell(story.Require(StoryKind::Remove).cell));
    EventBus::Publish(event::NewBiggestNumber{eliminate->number, false});
    StartSequence(DeleteTooSmall(std::move(toDelete)));
    return true;
}

engine::Sequence SpawnManager::DeleteTooSmall(std::vector<GridNode*> toDelete) {
    for (GridNode* node : toDelete) {
        // The node is emptied at once, while its tile is still in the air, so the cell already
        // counts as a hole. Switching the object off at the end of the jump returns it to the
        // pool.
        Tile* tile = std::exchange(node->Tile, nullptr);
        tile->HideShortTrail();
        tile->HideLongTrail();
        engine::GameObject& object = tile->gameObject();
        // The tween dies with the tile's object, so the callback never outlives it.
        engine::Tween::Jump(tile->transform(), node->Position() + kJumpOffBy, kJumpHeight, 1, kJumpDuration)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([&object] { object.SetActive(false); });
    }
    co_await engine::WaitForSeconds{kRemovalToGravity};
    EventBus::Publish(event::ChainComplete{0, engine::Vector3{0, 0, 0}});
}

}  // namespace game
