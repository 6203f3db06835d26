#pragma once
// The board: builds the cells of a level by a flood fill from one start cell, keeps them in the
// one shared list Nodes (the spawner and the tap handler hold references to it), finds a cell by
// position or by its index on the rules' board and destroys the cells when the level goes. It
// also plays gravity after merges from the turn's story: each pass drops the tiles the story says
// fall, the after-fall merges follow, and the passes repeat until one moves nothing, which it
// announces as GravitySettled. During the tutorial the same trigger advances the tutorial instead.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/ClipArea.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "game/board/GridNode.h"
#include "game/core/Events.h"
#include "game/core/SingletonBehaviour.h"

namespace game {

class GridManager : public SingletonBehaviour<GridManager> {
public:
    // Every cell of the current board; the list object itself is shared and never replaced.
    std::vector<GridNode*> Nodes;
    // Scene setting: parent of every cell object.
    engine::Ref<engine::GameObject> GridContainer;
    // Scene setting: the clip of the tiles, kept to the board's top edge (with room for a tile's
    // pop) so that new tiles appear at the edge as they drop in, never over the score above it;
    // off while there is no board.
    engine::Ref<engine::ClipArea> TileClip;

    // Builds the width × height board around the origin that holds `position`; returns the cell
    // at `position`, or none when that lies outside the board. Existing cells are reused.
    GridNode* GenerateGrid(engine::Vector3 position, int width, int height);
    // The first cell closer than 0.7 to newPos in the x-y plane, or none.
    static GridNode* NodeInPosition(const std::vector<GridNode*>& nodes, engine::Vector3 newPos);
    // The cell at an index of the rules' board; std::out_of_range when the board has none there.
    GridNode& NodeOfCell(int cell) const;
    // Destroys every cell object and empties Nodes; tiles are left alone.
    void ResetGrid();

    // Handler of ChainComplete; its arguments play no part.
    void SlideTiles(const event::ChainComplete& chain);
    engine::Sequence DelayedSlideTiles(int x, engine::Vector3 pos);
    // Waits for the falls to land, then for the after-fall merges, then runs gravity again.
    engine::Sequence WaitTillSlide(float time);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckNeighbour(GridNode& node, engine::Vector3 position, int width, int height);
    GridNode& CreateNode(engine::Vector3 position);
    void ReachTileClipTo(const GridNode& node);
    static void ListCell(GridNode& node, int width, int height);
    static bool OutsideBoard(engine::Vector3 position, int width, int height);
    void RunGravityPass();

    static constexpr engine::Vector3 left{-1, 0, 0};
    static constexpr engine::Vector3 right{1, 0, 0};
    static constexpr engine::Vector3 up{0, 1, 0};
    static constexpr engine::Vector3 down{0, -1, 0};
    static constexpr float kNodeSearchDistance = 0.7f;
    static constexpr float kTutorialEndDelay = 1.3f;

    std::string nodeTemplate;
    float innerSlideTime = 0;
};

}  // namespace game
