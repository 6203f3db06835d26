#pragma once
// Puts tiles on the board, each showing the number the rules gave its cell: a level's board as
// the rules laid it out (a fresh one, a restored one, the first tutorial board), and after every
// settled merge a new tile dropped into each empty cell with the number the turn's story refills
// it with. At the end of each refill it removes the tiles the story says have become too small,
// which starts gravity and another refill; only a refill that removes nothing switches input back
// on.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "game/core/Events.h"
#include "game/core/GameData.h"
#include "game/core/SingletonBehaviour.h"
#include "game/rules/Board.h"

namespace game {

class GridNode;
class ObjectPooler;
class Tile;

class SpawnManager : public SingletonBehaviour<SpawnManager> {
public:
    // Scene setting: the template made once over the first tutorial board.
    std::string spriteMask = "SpriteMask";

    // A tile in every cell of the board.
    void SpawnTiles(const rules::Board& board);
    // The saved tiles that fit a cell first, in the save's order, then the cells they leave
    // empty: the board the rules restored from the same save.
    void SpawnTilesFromSave(const GameData& gameData, const rules::Board& board);
    void SpawnFirstTutorial(const rules::Board& board);
    // Handler of GravitySettled: the story's refill of every empty cell.
    void FillUpGrid(const event::GravitySettled&);
    // Handler of FirstTutorialDone: the story's refill of the first board's emptied cells.
    void FillUpGridTutorial(const event::FirstTutorialDone&);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Tile& TakeTile(engine::Vector3 position, GridNode& node, const rules::Board& board);
    // The cell a saved entry restores into, or none when it cannot be used.
    GridNode* RestoreTarget(const GameData::TileData& entry) const;
    void FillHoles(const rules::Board& board);
    void Refill();
    bool EliminateMinimum();
    engine::Sequence FinishSequence(std::vector<GridNode*> emptyNodes);
    engine::Sequence DeleteTooSmall(std::vector<GridNode*> toDelete);

    engine::Ref<ObjectPooler> pooler;
    float outerSlideTime = 0;
    std::vector<GridNode*>* nodes = nullptr;  // GridManager::Nodes itself
    std::vector<int> refillNumbers;           // by cell, for the refill being played; 0: none
};

}  // namespace game
