#pragma once
// The merge engine. A tap raises the tapped tile and collects the connected cells showing its new
// number; a group larger than the threshold flies into the tapped cell layer by layer, the tile
// rises again and the check repeats, so one tap can chain several merges. Tiles that land after a
// fall are checked the same way, and every group they complete merges at once. Each merge is scored
// here; the chain's end is announced as "OnMergeComplete", which starts gravity and the stars.
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/time/SequenceHandle.h"
#include "game/core/SingletonBehaviour.h"
#include "game/merge/NodeDistanceMap.h"

namespace game {

class GridNode;

class MergeManager : public SingletonBehaviour<MergeManager> {
public:
    // Farthest cells first; the last layer holds only the receiving cell.
    using Layers = std::vector<std::vector<GridNode*>>;

    // The tap path, handler of "OnGridUpdate"; also the re-check at the end of each merge.
    // The node must hold a tile.
    void MergeTiles(GridNode* node, int tapsLeft);
    // The after-fall form: fills nodesToMerge with node's group, starts its merge when toMerge,
    // and returns the whole group in discovery order. Raises nothing, publishes nothing.
    std::vector<GridNode*> MergeTiles(GridNode* node, NodeDistanceMap& nodesToMerge, bool& toMerge);
    // Grows nodesToMerge (holding only (node, 0)) to node's connected group of equal numbers, level
    // by level; true when the group is larger than the threshold.
    bool BFS(GridNode* node, NodeDistanceMap& nodesToMerge);
    static Layers GetTilesOrder(const NodeDistanceMap& nodesToMerge);
    // Scores one merge of mergeCount cells (receiving cell included) at the receiving position.
    void UpdateScore(engine::Vector3 position, int mergeCount);

    // The tap merge sequence; ends by re-checking the receiving cell.
    engine::Sequence MoveTiles(Layers layers, int newTapsLeft, NodeDistanceMap nodesToMerge);
    // The after-fall merge sequence; only moves the tiles.
    engine::Sequence MoveTiles(Layers layers, NodeDistanceMap nodesToMerge);
    // Merges every group that the landed tiles complete, then the groups the raised tiles complete.
    engine::Sequence AfterFallMerge(std::vector<GridNode*> fallingNodes);

    // Merges so far in the current tap's chain; 0 between taps.
    int MergeIter() const { return mergeIter; }
    // The cell the current tap's chain merges into; none between taps.
    GridNode* OriginNode() const { return originNode.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence EliminateAndMove(Layers layers, NodeDistanceMap nodesToMerge);
    void MoveLayer(const std::vector<GridNode*>& layer, const NodeDistanceMap& nodesToMerge);
    static GridNode& MergeTarget(const GridNode& cell);
    void RaiseReceivingTiles(const NodeDistanceMap& originNodes);
    static void RequireTile(const GridNode* node, const char* operation);

    static constexpr float kChainPause = 0.4f;
    static constexpr float kEliminatePause = 0.3f;
    static constexpr float kAfterFallLeadIn = 0.2f;
    static constexpr int kComboGroupSize = 3;
    // A flying tile passes just behind the one it merges into.
    static constexpr engine::Vector3 kBehindTarget{0, 0, 0.02f};

    int numberToMerge = 0;
    float mergeTime = 0;
    engine::AnimationCurve mergeSpeedCurve;
    engine::Ref<GridNode> originNode;
    std::vector<engine::SequenceHandle> afterFallMoves;  // started by the current after-fall pass
    int mergeIter = 0;
};

}  // namespace game
