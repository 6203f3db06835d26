#pragma once
// The two orders of cells on the board: bottom row first (gravity) and top row first (the first
// tutorial board), each row from left to right. Rows are told apart with a float tolerance.
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class GridNode;

class PositionSort {
public:
    PositionSort() = delete;

    using Comparison = int (*)(const engine::Component&, const engine::Component&);

    // -1, 0 or 1, from the world positions of the two components' objects.
    static int DownTopLeftRight(const engine::Component& a, const engine::Component& b);
    static int TopDownLeftRight(const engine::Component& a, const engine::Component& b);

    // In place, smallest first by the comparison.
    static void Sort(std::vector<GridNode*>& nodes, Comparison comparison);
};

}  // namespace game
