#pragma once
// The merges of a turn, played back from the turn's story. A tap raises the tapped tile; each
// group the story tells flies into the tapped cell layer by layer, is scored, and the tile rises
// again, so one tap can chain several merges. After a fall, every group the story tells for the
// landed tiles flies at once and the receiving tiles rise together. The chain's end is announced
// as ChainComplete, which starts gravity and the stars.
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "game/core/Events.h"
#include "game/core/SingletonBehaviour.h"
#include "game/rules/StoryReader.h"

namespace game {

class GridNode;

class MergeManager : public SingletonBehaviour<MergeManager> {
public:
    // A tile that leaves its cell for a neighbour.
    struct Flight {
        GridNode* from = nullptr;
        GridNode* into = nullptr;
    };
    // A group as the story tells it: the receiving cell, then its layers, farthest first (one
    // layer flies at a time).
    struct Group {
        GridNode* receiving = nullptr;
        std::vector<std::vector<Flight>> layers;
    };

    // The tap path, handler of TapAccepted; also the re-check at the end of each merge.
    // The node must hold a tile.
    void MergeTiles(const event::TapAccepted& tap);
    // The merges after a fall, round by round, until the story tells no more groups.
    engine::Sequence AfterFallMerge();

    // Merges so far in the current tap's chain; 0 between taps.
    int MergeIter() const { return mergeIter; }
    // The cell the current tap's chain merges into; none between taps.
    GridNode* OriginNode() const { return originNode.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static rules::StoryReader& Story();
    // The story's group that begins with `told`, its Leave events taken.
    static Group ReadGroup(const rules::StoryEvent& told);
    // The tile shows the story's next raise; a new highest number told before it is announced
    // and its bonus scored first, while the tile still shows its old number.
    static void PlayRaise(GridNode& node, bool isTap);
    // One merge as the story scored it, at the receiving position.
    static void PlayScore(engine::Vector3 position, const rules::StoryEvent& score);

    // The tap merge sequence; ends by re-checking the receiving cell.
    engine::Sequence MoveTiles(Group group, int newTapsLeft);
    // The after-fall merge sequence; only moves the tiles.
    engine::Sequence MoveTiles(Group group);
    engine::Sequence EliminateAndMove(Group group);
    void MoveLayer(const std::vector<Flight>& layer);
    static void RequireTile(const GridNode* node, const char* operation);

    static constexpr float kChainPause = 0.4f;
    static constexpr float kEliminatePause = 0.3f;
    static constexpr float kAfterFallLeadIn = 0.2f;
    // A flying tile passes just behind the one it merges into.
    static constexpr engine::Vector3 kBehindTarget{0, 0, 0.02f};

    float mergeTime = 0;
    engine::AnimationCurve mergeSpeedCurve;
    engine::Ref<GridNode> originNode;
    int mergeIter = 0;
};

}  // namespace game
