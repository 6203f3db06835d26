#include "game/tiles/SpawnManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/board/PositionSort.h"
#include "game/core/EventBus.h"
#include "game/core/GameData.h"
#include "game/core/Message.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/rules/RefillRange.h"
#include "game/tiles/ObjectPooler.h"
#include "game/tiles/Tile.h"

namespace game {

namespace {

constexpr int kFreshBiggestNumber = 3;
constexpr engine::Vector3 kDropFrom{0, 5, 0};
constexpr float kLandedToTrailSwap = 0.2f;

// Removal: each too small tile hops once off the bottom of the board, towards the camera.
constexpr engine::Vector3 kJumpOffBy{0, -7, -1};
constexpr float kJumpHeight = 4;
constexpr float kJumpDuration = 0.6f;
constexpr float kRemovalToGravity = 1;

// The first tutorial board, top row first, as zero-based numbers: it reads 2 2 / 2 1.
constexpr int kFirstTutorialBoard[] = {1, 1, 1, 0};
constexpr int kSecondTutorialNumber = 5;  // the 6s dropped into the emptied cells
constexpr engine::Vector3 kSpriteMaskPosition{0.48f, -1.18f, -2};

int Highest(const std::vector<Tile*>& tiles) {
    int highest = 0;
    for (const Tile* tile : tiles) highest = std::max(highest, tile->Number);
    return highest;
}

}  // namespace

void SpawnManager::Awake() {
    pooler = ObjectPooler::instance();
    outerSlideTime = GameplayConfiguration::instance()->OuterSlideTime;
    maxNumberSpawnSubtractor = GameplayConfiguration::instance()->MaxNumberSpawnSubtractor;
    nodes = &GridManager::instance()->Nodes;
    rulesRandom.Seed(engine::Random::StartSeed());
}

void SpawnManager::OnEnable() {
    EventBus::Subscribe(Message::PostGameStateChange, this, &SpawnManager::ResetBiggestNumber);
    EventBus::Subscribe(Message::OnEndSequence, this, &SpawnManager::FillUpGrid);
    EventBus::Subscribe(Message::OnFirstTutorialDone, this, &SpawnManager::FillUpGridTutorial);
}

void SpawnManager::OnDisable() {
    EventBus::Unsubscribe(Message::PostGameStateChange, this, &SpawnManager::ResetBiggestNumber);
    EventBus::Unsubscribe(Message::OnEndSequence, this, &SpawnManager::FillUpGrid);
    EventBus::Unsubscribe(Message::OnFirstTutorialDone, this, &SpawnManager::FillUpGridTutorial);
}

void SpawnManager::Start() {
    const std::vector<Tile*> tiles = pooler->GetActiveTiles();
    if (!tiles.empty()) BiggestNumber = Highest(tiles);
}

void SpawnManager::ResetBiggestNumber(GameState currState, GameState /*preState*/) {
    // A restored board already holds its highest numbers: reaching them again earns nothing.
    if (currState == GameState::Gameplay) BiggestNumber = std::max(kFreshBiggestNumber, HighestInPlay());
}

void SpawnManager::SpawnTiles() {
    BiggestNumber = kFreshBiggestNumber;
    // 1, 2 or 3, drawn uniformly.
    for (GridNode* node : *nodes)
        TakeTile(node->Position(), *node).InitMaterial(rulesRandom.Range(0, kFreshBiggestNumber));
}

GridNode* SpawnManager::RestoreTarget(const GameData::TileData& entry) const {
    GridNode* node = GridManager::NodeInPosition(*nodes, entry.Position);
    // A number below 1 cannot be shown, and a second entry for a filled cell would leave a
    // tile in play without a cell: such entries are as unusable as one off the board.
    return node && !node->Tile && entry.Number >= 1 ? node : nullptr;
}

void SpawnManager::SpawnTilesFromSave(const GameData& gameData) {
    for (const GameData::TileData& entry : gameData.Tiles)
        if (GridNode* node = RestoreTarget(entry)) TakeTile(entry.Position, *node).InitMaterial(entry.Number - 1);
    FillHoles();
}

bool SpawnManager::Restorable(const GameData& gameData) const {
    std::vector<const GridNode*> taken;
    std::vector<int> numbers;
    for (const GameData::TileData& entry : gameData.Tiles) {
        const GridNode* node = RestoreTarget(entry);
        if (!node || std::find(taken.begin(), taken.end(), node) != taken.end()) continue;
        taken.push_back(node);
        numbers.push_back(entry.Number);
    }
    return std::adjacent_find(numbers.begin(), numbers.end(), std::not_equal_to<>()) != numbers.end();
}

// Each hole takes a number as a refill would give it, counting the tiles placed before it.
void SpawnManager::FillHoles() {
    for (GridNode* node : *nodes) {
        if (node->Tile) continue;
        Tile& tile = TakeTile(node->Position(), *node);
        tile.InitMaterial(CalculateRandomNumber(tile));
    }
}

void SpawnManager::SpawnFirstTutorial() {
    PositionSort::Sort(*nodes, &PositionSort::TopDownLeftRight);
    const std::size_t count = std::min(nodes->size(), std::size(kFirstTutorialBoard));
    for (std::size_t i = 0; i < count; ++i) {
        GridNode& node = *(*nodes)[i];
        TakeTile(node.Position(), node).InitMaterial(kFirstTutorialBoard[i]);
    }
    scene().Instantiate(spriteMask, kSpriteMaskPosition);
}

void SpawnManager::FillUpGrid() {
    Refill([this](const Tile& spawning) { return CalculateRandomNumber(spawning); });
}

void SpawnManager::FillUpGridTutorial() {
    Refill([](const Tile&) { return kSecondTutorialNumber; });
}

Tile& SpawnManager::TakeTile(engine::Vector3 position, GridNode& node) {
    Tile* tile = pooler->GetPooledObject(position)->GetComponent<Tile>();
    node.Tile = tile;
    return *tile;
}

void SpawnManager::Refill(const std::function<int(const Tile&)>& numberFor) {
    std::vector<GridNode*> emptyNodes;
    std::copy_if(nodes->begin(), nodes->end(), std::back_inserter(emptyNodes),
                 [](const GridNode* node) { return !node->Tile; });
    // Each number is given before the next tile is taken, so later draws count the earlier ones.
    for (GridNode* node : emptyNodes) {
        Tile& tile = TakeTile(node->Position() + kDropFrom, *node);
        tile.HideShortTrail();
        tile.PlayIdle();
        tile.InitMaterial(numberFor(tile));
        tile.ShowLongTrail();
        engine::Tween::Move(tile.transform(), node->Position(), outerSlideTime).SetEase(engine::Ease::InQuad);
    }
    StartSequence(FinishSequence(std::move(emptyNodes)));
}

int SpawnManager::CalculateRandomNumber(const Tile& spawning) {
    // The tiles on the board: a tile that merged away may still be finishing its flight, and the
    // tile being spawned still shows its previous use's number; neither may move the range.
    std::vector<Tile*> tiles;
    for (const GridNode* node : *nodes)
        if (node->Tile && node->Tile != &spawning) tiles.push_back(node->Tile);
    const int highest = Highest(tiles);
    BiggestNumber = highest;
    const rules::RefillRange range = rules::RefillRange::From(highest, maxNumberSpawnSubtractor);
    const auto smallest =
        std::count_if(tiles.begin(), tiles.end(), [&](const Tile* tile) { return tile->Number == range.low + 1; });
    const float share = tiles.empty() ? 0.0f : static_cast<float>(smallest) / static_cast<float>(tiles.size());
    return range.Draw(rulesRandom, share);
}

engine::Sequence SpawnManager::FinishSequence(std::vector<GridNode*> emptyNodes) {
    // The new tiles land; the turn's outcome was saved with its tap.
    co_await engine::WaitForSeconds{outerSlideTime};
    co_await engine::WaitForSeconds{kLandedToTrailSwap};
    for (GridNode* node : emptyNodes) {
        node->Tile->HideLongTrail();
        node->Tile->ShowShortTrail();
    }
    if (!EliminateMinimum()) EventBus::Publish(Message::EnableInput);
}

bool SpawnManager::EliminateMinimum() {
    const int highest = HighestInPlay();
    BiggestNumber = highest;
    const int low = rules::RefillRange::From(highest, maxNumberSpawnSubtractor).low;
    std::vector<GridNode*> toDelete;
    std::copy_if(nodes->begin(), nodes->end(), std::back_inserter(toDelete),
                 [low](const GridNode* node) { return node->Tile && node->Tile->Number <= low; });
    if (toDelete.empty()) return false;
    EventBus::Publish(Message::OnNewBiggestNumber, low, false);
    StartSequence(DeleteTooSmall(std::move(toDelete)));
    return true;
}

engine::Sequence SpawnManager::DeleteTooSmall(std::vector<GridNode*> toDelete) {
    for (GridNode* node : toDelete) {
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
    EventBus::Publish(Message::OnMergeComplete, 0, engine::Vector3{0, 0, 0});
}

int SpawnManager::HighestInPlay() const { return Highest(pooler->GetActiveTiles()); }

}  // namespace game
