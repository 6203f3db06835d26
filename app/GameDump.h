#pragma once
// The running game read back: the board as a grid of numbers and the state as JSON (the script
// runner's `dump`, and the browser page's debug hook). Reads the game's singletons.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Scene.h"

namespace engine {
class Button;
}

namespace chainup {

// Rows from top to bottom, each from left to right; 0 is an empty cell.
using Board = std::vector<std::vector<int>>;

// The cells' lattice: keys of their x and y in half units, ascending (row 0 at the bottom).
struct BoardGeometry {
    std::vector<int> columns;
    std::vector<int> rows;
};

// An on-screen button that takes taps now, by the text on it.
struct ShownButton {
    engine::Button* button = nullptr;
    std::string label;
};

BoardGeometry CurrentBoardGeometry();
// In the order the scene lists them.
std::vector<ShownButton> ShownButtons(const engine::Scene& scene);
Board CurrentBoard();
nlohmann::ordered_json DumpGame(const engine::Scene& scene);

}  // namespace chainup
