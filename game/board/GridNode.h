#pragma once
// One cell of the board: its world position, the cells orthogonally next to it and the tile it
// holds. The cell refers to its tile; the tile belongs to the pool and outlives the cell.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

class Tile;

class GridNode : public engine::Component {
public:
    engine::Vector3 Position() const { return position; }
    // Stores the position and moves the cell's object there.
    void SetPosition(engine::Vector3 value);

    // In the order the links were made during generation; merges and gravity depend on it.
    std::vector<GridNode*> Neighbours;
    game::Tile* Tile = nullptr;
    // The cell's index on the rules' board (rules::Board::IndexOf), set as the board is built.
    int Cell = -1;

protected:
    void Awake() override;

private:
    engine::Vector3 position;
};

}  // namespace game
