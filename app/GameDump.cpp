/*
 * Reads the running game back as plain values: the board as numbers, the pressable buttons by
 * label, and a JSON object holding these and the rest of the state. Node positions become integer
 * keys, the sorted distinct keys form the geometry, and a node's index among them is its column or
 * row. GameSession uses the same geometry the other way, to find the point to touch for a cell.
 * The data comes from the game's singletons, so the game scene must be built first.
 */
#include "app/GameDump.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/flow/GameManager.h"
#include "game/flow/ScoreManager.h"
#include "game/play/PlayerInput.h"
#include "game/play/TapManager.h"
#include "game/tiles/Tile.h"
#include "game/ui/screens/GUIManager.h"
#include "game/ui/screens/GUIScreen.h"

namespace chainup {

namespace {

// Cells lie on a lattice of unit spacing, possibly offset by a half: key them by half units.
int LatticeKey(float coordinate) { return static_cast<int>(std::lround(coordinate * 2)); }

// Sorting comes before std::unique, which removes only neighbouring repeats. Nodes at x = 0.5,
// -0.5, 0.5 give keys 1, -1, 1 and leave columns {-1, 1}.
BoardGeometry GeometryOf(const std::vector<game::GridNode*>& nodes) {
    BoardGeometry geometry;
    for (const game::GridNode* node : nodes) {
        geometry.columns.push_back(LatticeKey(node->Position().x));
        geometry.rows.push_back(LatticeKey(node->Position().y));
    }
    for (auto* keys : {&geometry.columns, &geometry.rows}) {
        std::sort(keys->begin(), keys->end());
        keys->erase(std::unique(keys->begin(), keys->end()), keys->end());
    }
    return geometry;
}

// A binary search: keys must be ascending and contain the key, since a missing one would give the
// index of the next larger. In {-1, 1}, key 1 gives 1.
int IndexOf(const std::vector<int>& keys, int key) {
    return static_cast<int>(std::lower_bound(keys.begin(), keys.end(), key) - keys.begin());
}

}  // namespace

std::vector<ShownButton> ShownButtons(const engine::Scene& scene) {
    std::vector<ShownButton> shown;
    for (engine::Button* button : scene.FindObjectsOfType<engine::Button>()) {
        const auto* text = button->gameObject().GetComponentInChildren<engine::UIText>();
        // A button without a text is left out, as it has no label to be found by. The pointer is
        // borrowed from the scene.
        if (button->isActiveAndEnabled() && button->IsInteractable() && text) shown.push_back({button, text->text});
    }
    return shown;
}

BoardGeometry CurrentBoardGeometry() { return GeometryOf(game::GridManager::instance()->Nodes); }

Board CurrentBoard() {
    const auto& nodes = game::GridManager::instance()->Nodes;
    const BoardGeometry geometry = GeometryOf(nodes);
    // Filled with 0, so a lattice place without a node reads like a node without a tile.
    Board board(geometry.rows.size(), std::vector<int>(geometry.columns.size(), 0));
    for (const game::GridNode* node : nodes) {
        const int column = IndexOf(geometry.columns, LatticeKey(node->Position().x));
        const int rowFromBottom = IndexOf(geometry.rows, LatticeKey(node->Position().y));
        // Geometry counts rows from the bottom, Board from the top: of 5 rows, row 0 lands in
        // board[4].
        board[board.size() - 1 - rowFromBottom][column] = node->Tile ? node->Tile->Number : 0;
    }
    return board;
}

nlohmann::ordered_json DumpGame(const engine::Scene& scene) {
    nlohmann::ordered_json dump;
    const Board board = CurrentBoard();
    dump["state"] = game::ToString(game::GameManager::instance()->GameState());
    dump["taps"] = game::TapManager::instance()->TapsLeft();
    dump["score"] = game::ScoreManager::Score();
    dump["best"] = game::ScoreManager::BestScore();
    dump["input"] = game::PlayerInput::instance()->inputEnabled();
    dump["daily"] = game::GameManager::instance()->PlayingDaily();
    dump["width"] = board.empty() ? 0 : board.front().size();
    dump["height"] = board.size();
    dump["board"] = board;
    auto screens = nlohmann::ordered_json::array();
    for (const game::GUIScreen* screen : game::GUIManager::instance()->AllOpenedUIScreens())
        screens.push_back(game::ToString(screen->GUIScreenType));
    dump["screens"] = screens;
    auto buttons = nlohmann::ordered_json::array();
    for (const ShownButton& shown : ShownButtons(scene)) buttons.push_back(shown.label);
    dump["buttons"] = buttons;
    auto texts = nlohmann::ordered_json::array();
    for (const engine::TextLabel* label : scene.FindObjectsOfType<engine::TextLabel>())
        if (label->isActiveAndEnabled()) texts.push_back(label->text);
    dump["texts"] = texts;
    // Parsed so that the best games nest as JSON instead of a quoted string; text that is not JSON
    // makes this throw.
    dump["bestGames"] = nlohmann::ordered_json::parse(game::GameManager::instance()->Best().Text());
    return dump;
}

}  // namespace chainup
