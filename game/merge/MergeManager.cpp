#include "game/merge/MergeManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/services/Haptics.h"
#include "engine/tween/Tween.h"
#include "game/board/GridNode.h"
#include "game/core/EventBus.h"
#include "game/core/Message.h"
#include "game/core/config/GameplayConfiguration.h"
#include "game/flow/GameSettings.h"
#include "game/play/ScoreManager.h"
#include "game/tiles/Tile.h"
#include "game/tutorial/Tutorial.h"

namespace game {

void MergeManager::Awake() {
    const GameplayConfiguration& gameplayConfig = *GameplayConfiguration::instance();
    numberToMerge = gameplayConfig.NumberToMerge;
    mergeTime = gameplayConfig.MergeTime;
    mergeSpeedCurve = gameplayConfig.MergeSpeedCurve;
}

void MergeManager::OnEnable() {
    void (MergeManager::*tapPath)(GridNode*, int) = &MergeManager::MergeTiles;
    EventBus::Subscribe(Message::OnGridUpdate, this, tapPath);
}

void MergeManager::OnDisable() {
    void (MergeManager::*tapPath)(GridNode*, int) = &MergeManager::MergeTiles;
    EventBus::Unsubscribe(Message::OnGridUpdate, this, tapPath);
}

void MergeManager::RequireTile(const GridNode* node, const char* operation) {
    if (!node || !node->Tile)
        throw std::logic_error(std::string("MergeManager::") + operation + ": the cell holds no tile");
}

void MergeManager::MergeTiles(GridNode* node, int tapsLeft) {
    RequireTile(node, "MergeTiles");
    const bool isTap = !originNode;
    node->Tile->Increment(isTap);
    NodeDistanceMap nodesToMerge(node, 0);
    if (!isTap) node->Tile->PlayMerge();
    if (BFS(node, nodesToMerge)) {
        if (isTap) EventBus::Publish(Message::DisableInput);
        Tutorial::instance()->HideHand();
        originNode = node;
        ++mergeIter;
        Layers layers = GetTilesOrder(nodesToMerge);
        StartSequence(MoveTiles(std::move(layers), tapsLeft, std::move(nodesToMerge)));
        return;
    }
    if (!isTap) EventBus::Publish(Message::OnMergeComplete, mergeIter, node->Position());
    if (mergeIter == 0) EventBus::Publish(Message::OnTapUpdate, tapsLeft);
    mergeIter = 0;
    originNode = nullptr;
}

std::vector<GridNode*> MergeManager::MergeTiles(GridNode* node, NodeDistanceMap& nodesToMerge, bool& toMerge) {
    nodesToMerge = NodeDistanceMap(node, 0);
    toMerge = BFS(node, nodesToMerge);
    if (toMerge) afterFallMoves.push_back(StartSequence(MoveTiles(GetTilesOrder(nodesToMerge), nodesToMerge)));
    return nodesToMerge.Keys();
}

bool MergeManager::BFS(GridNode* node, NodeDistanceMap& nodesToMerge) {
    RequireTile(node, "BFS");
    const int number = node->Tile->Number;
    const auto matches = [&](const GridNode* cell) {
        return cell->Tile && cell->Tile->Number == number && !nodesToMerge.Contains(cell);
    };
    bool found = true;
    for (int level = 1; found; ++level) {
        found = false;
        for (const GridNode* cell : nodesToMerge.Keys()) {
            std::vector<GridNode*> matching;
            std::copy_if(cell->Neighbours.begin(), cell->Neighbours.end(), std::back_inserter(matching), matches);
            found = found || !matching.empty();
            for (GridNode* match : matching) nodesToMerge.Add(match, level);
        }
    }
    return static_cast<int>(nodesToMerge.size()) > numberToMerge;
}

MergeManager::Layers MergeManager::GetTilesOrder(const NodeDistanceMap& nodesToMerge) {
    Layers layers;
    if (nodesToMerge.empty()) return layers;
    for (int distance = nodesToMerge.MaxValue(); distance >= 0; --distance) {
        std::vector<GridNode*>& layer = layers.emplace_back();
        for (const auto& [cell, cellDistance] : nodesToMerge)
            if (cellDistance == distance) layer.push_back(cell);
    }
    return layers;
}

void MergeManager::UpdateScore(engine::Vector3 position, int mergeCount) {
    for (int i = 0; i < mergeCount; ++i)
        if (i % kComboGroupSize == kComboGroupSize - 1) ScoreManager::ComboUp();
    if (GameSettings::VibrationOn()) engine::Haptics::Current()->Medium();
    EventBus::Publish(Message::OnCombo, mergeCount, position);
    ScoreManager::AddPoints(mergeCount);
    ScoreManager::ResetCombo();
}

engine::Sequence MergeManager::MoveTiles(Layers layers, int newTapsLeft, NodeDistanceMap nodesToMerge) {
    if (mergeIter > 1) co_await engine::WaitForSeconds{kChainPause};
    co_await StartSequence(EliminateAndMove(std::move(layers), nodesToMerge));
    co_await engine::WaitForSeconds{mergeTime / 5};  // the receiving tile settles
    const GridNode* receiving = nodesToMerge.begin()->first;
    UpdateScore(receiving->Position(), static_cast<int>(nodesToMerge.size()));
    MergeTiles(originNode.get(), newTapsLeft);
}

engine::Sequence MergeManager::MoveTiles(Layers layers, NodeDistanceMap nodesToMerge) {
    co_await engine::WaitForSeconds{kAfterFallLeadIn};
    co_await StartSequence(EliminateAndMove(std::move(layers), std::move(nodesToMerge)));
}

engine::Sequence MergeManager::EliminateAndMove(Layers layers, NodeDistanceMap nodesToMerge) {
    for (GridNode* cell : nodesToMerge.Keys()) cell->Tile->PlayEliminated();
    co_await engine::WaitForSeconds{kEliminatePause};
    // The last layer is the receiving cell alone: nothing flies from it.
    for (std::size_t i = 0; i + 1 < layers.size(); ++i) {
        MoveLayer(layers[i], nodesToMerge);
        co_await engine::WaitForSeconds{mergeTime};
    }
}

void MergeManager::MoveLayer(const std::vector<GridNode*>& layer, const NodeDistanceMap& nodesToMerge) {
    for (GridNode* cell : layer) {
        if (nodesToMerge.At(cell) == 0) continue;
        // Chosen before the tile leaves, on the board as it stands: a nearer cell or one of this
        // layer still to move.
        const GridNode& target = MergeTarget(*cell);
        Tile* tile = std::exchange(cell->Tile, nullptr);
        engine::Tween::Move(tile->transform(), target.Position() + kBehindTarget, mergeTime)
            .SetEase(mergeSpeedCurve)
            .OnComplete([tileObject = engine::Ref<engine::GameObject>(&tile->gameObject())] {
                if (tileObject) tileObject->SetActive(false);
            });
    }
}

GridNode& MergeManager::MergeTarget(const GridNode& cell) {
    RequireTile(&cell, "MoveTiles");
    const int number = cell.Tile->Number;
    const auto target = std::find_if(cell.Neighbours.begin(), cell.Neighbours.end(),
                                     [number](const GridNode* n) { return n->Tile && n->Tile->Number == number; });
    if (target == cell.Neighbours.end())
        throw std::logic_error("MergeManager::MoveTiles: a merging tile has no target");
    return **target;
}

engine::Sequence MergeManager::AfterFallMerge(std::vector<GridNode*> fallingNodes) {
    while (true) {
        std::vector<GridNode*> visited;
        NodeDistanceMap originNodes;  // receiving cell -> size of its group
        for (GridNode* cell : fallingNodes) {
            if (std::find(visited.begin(), visited.end(), cell) != visited.end()) continue;
            NodeDistanceMap group;
            bool toMerge = false;
            const std::vector<GridNode*> members = MergeTiles(cell, group, toMerge);
            visited.insert(visited.end(), members.begin(), members.end());
            if (!toMerge) continue;
            originNodes.Add(cell, static_cast<int>(group.size()));
        }
        if (originNodes.empty()) co_return;
        // Every group moves at once. The receiving tiles rise once all have arrived, however
        // late a long frame made the last move: a rise before it would leave a tile without its
        // target.
        for (engine::SequenceHandle& move : std::exchange(afterFallMoves, {})) co_await move;
        RaiseReceivingTiles(originNodes);
        fallingNodes = originNodes.Keys();
    }
}

void MergeManager::RaiseReceivingTiles(const NodeDistanceMap& originNodes) {
    for (const auto& [cell, size] : originNodes) {
        cell->Tile->PlayMerge();
        cell->Tile->Increment(false);
        UpdateScore(cell->Position(), size);
    }
}

}  // namespace game
