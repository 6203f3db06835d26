#pragma once
// Puts tiles on the board: random small numbers on a new board, the saved numbers on a restored
// one, the two tutorial boards, and after every settled merge a new tile dropped into each empty
// cell with a number from the refill range. At the end of each refill it removes the tiles that
// have become too small, which starts gravity and another refill; only a
// refill that removes nothing switches input back on. It also keeps BiggestNumber, against which
// a tile decides that it has reached a new highest number.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "game/core/GameData.h"
#include "game/core/GameState.h"
#include "game/core/SingletonBehaviour.h"
#include "game/rules/RulesRandom.h"

namespace game {

class GridNode;
class ObjectPooler;
class Tile;

class SpawnManager : public SingletonBehaviour<SpawnManager> {
public:
    // Scene setting: the template made once over the first tutorial board.
    std::string spriteMask = "SpriteMask";
    // The highest tile number the spawner knows of; it lags behind the board between refills.
    int BiggestNumber = 3;

    void SpawnTiles();
    // Saved tiles whose position matches no cell, or whose number is below 1, are skipped; the
    // cells they leave empty get new tiles by the refill rule, so the board is playable.
    void SpawnTilesFromSave(const GameData& gameData);
    // Whether SpawnTilesFromSave would give a board with a legal tap: the tiles it places show at
    // least two numbers (with none, or all alike, every tile shows the highest number).
    bool Restorable(const GameData& gameData) const;
    void SpawnFirstTutorial();
    bool CheckBiggestNumber(int number) const { return BiggestNumber < number; }
    // Handler of "PostGameStateChange".
    void ResetBiggestNumber(GameState currState, GameState preState);
    // Handler of "OnEndSequence": refills every empty cell with a drawn number.
    void FillUpGrid();
    // Handler of "OnFirstTutorialDone": refills the empty cells of the first board with 6s.
    void FillUpGridTutorial();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Tile& TakeTile(engine::Vector3 position, GridNode& node);
    // The cell a saved entry restores into, or none when it cannot be used.
    GridNode* RestoreTarget(const GameData::TileData& entry) const;
    void FillHoles();
    void Refill(const std::function<int(const Tile&)>& numberFor);
    int CalculateRandomNumber(const Tile& spawning);
    bool EliminateMinimum();
    engine::Sequence FinishSequence(std::vector<GridNode*> emptyNodes);
    engine::Sequence DeleteTooSmall(std::vector<GridNode*> toDelete);
    // The highest number among the tiles in play; 0 when there is none.
    int HighestInPlay() const;

    engine::Ref<ObjectPooler> pooler;
    float outerSlideTime = 0;
    int maxNumberSpawnSubtractor = 0;
    std::vector<GridNode*>* nodes = nullptr;  // GridManager::Nodes itself
    // The rules' draws, apart from the looks': seeded with the run's seed when the scene is built.
    rules::RulesRandom rulesRandom;
};

}  // namespace game
