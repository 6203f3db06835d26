#pragma once
// The board in progress as the save file keeps it: the taps budget and, per cell in the order of
// the board's cell list, the cell's world position and the number its tile showed.
#include <vector>

#include "engine/math/Vector3.h"

namespace game {

struct GameData {
    struct TileData {
        engine::Vector3 Position;
        int Number = 0;

        TileData() = default;
        TileData(engine::Vector3 position, int number) : Position(position), Number(number) {}
        bool operator==(const TileData&) const = default;
    };

    int TapsLeft = 0;
    std::vector<TileData> Tiles;

    explicit GameData(int tapsLeft = 0) : TapsLeft(tapsLeft) {}
    bool operator==(const GameData&) const = default;
};

}  // namespace game
