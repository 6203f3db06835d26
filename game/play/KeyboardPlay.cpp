/*
 * Turns key presses into menu calls, application commands and moves of a focus ring on the board.
 * Update handles the menu and window keys first, then the board keys unless input is paused, and
 * places the ring last, so it follows a move in the same frame. The focus is a world position
 * shared by Move, KeepOnBoard, TapFocused and PlaceRing.
 */
#include "game/play/KeyboardPlay.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GridManager.h"
#include "game/board/GridNode.h"
#include "game/play/PlayerInput.h"

namespace game {

namespace {

engine::Vector2 ScreenPoint(const engine::Camera& camera, engine::Vector3 world) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

}  // namespace

void KeyboardPlay::Update() {
    using engine::Input;
    // An unset callback is skipped, since calling an empty std::function throws.
    if (Input::GetKeyDown(engine::KeyEscape) && menuBack) menuBack();
    if (Input::GetKeyDown(engine::KeyN) && askNewGame) askNewGame();
    if (Input::GetKeyDown(engine::KeyF11)) engine::Application::ToggleFullScreen();
    if (Input::GetKey(engine::KeyControl) && Input::GetKeyDown(engine::KeyQ)) engine::Application::Quit();
    if (!PlayerInput::instance()->Paused()) HandleGameKeys();
    if (ringShown) PlaceRing();
}

void KeyboardPlay::HandleGameKeys() {
    using engine::Input;
    // Opposite keys cancel out: Right and Left in one frame give 0, while Right and Up give a
    // diagonal step of 1, 1.
    const int columns = (Input::GetKeyDown(engine::KeyRight) ? 1 : 0) - (Input::GetKeyDown(engine::KeyLeft) ? 1 : 0);
    const int rows = (Input::GetKeyDown(engine::KeyUp) ? 1 : 0) - (Input::GetKeyDown(engine::KeyDown) ? 1 : 0);
    const bool tap = Input::GetKeyDown(engine::KeySpace) || Input::GetKeyDown(engine::KeyReturn);
    if (columns == 0 && rows == 0 && !tap) return;
    // The first key only shows the ring where it is.
    const bool firstKey = !ringShown;
    // On a board without cells the key is dropped and the ring's state stays as it was.
    if (!KeepOnBoard()) return;
    ringShown = true;
    if (ring) ring->gameObject().SetActive(true);
    if (firstKey) return;
    Move(columns, rows);
    // The move comes first, so an arrow and Space in one frame tap the new cell.
    if (tap) TapFocused();
}

// Returns false only for an empty board; a focus that is already on a cell is left alone.
bool KeyboardPlay::KeepOnBoard() {
    const std::vector<GridNode*>& nodes = GridManager::instance()->Nodes;
    if (nodes.empty()) return false;
    if (GridManager::NodeInPosition(nodes, focus)) return true;
    float nearest = std::numeric_limits<float>::max();
    for (const GridNode* node : nodes) {
        const float distance = (node->Position() - focus).Magnitude();
        if (distance < nearest) {
            nearest = distance;
            focus = node->Position();
        }
    }
    return true;
}

void KeyboardPlay::Move(int columns, int rows) {
    const engine::Vector3 next = focus + engine::Vector3{static_cast<float>(columns), static_cast<float>(rows), 0};
    // One cell is one world unit. From x 2, Right tries x 3, and the focus stays at 2 if no cell
    // is there.
    if (GridManager::NodeInPosition(GridManager::instance()->Nodes, next)) focus = next;
}

void KeyboardPlay::TapFocused() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 point = ScreenPoint(*camera, focus);
    // Press and release share this one time, so the touch has no length.
    const double now = scene().clock().time;
    engine::Input::Queue({.kind = engine::InputEvent::Kind::TouchDown, .position = point, .time = now});
    engine::Input::Queue({.kind = engine::InputEvent::Kind::TouchUp, .position = point, .time = now});
}

// Moved only when its place or size changes, so a still board stays still.
void KeyboardPlay::PlaceRing() {
    const engine::Camera* camera = engine::Camera::main();
    if (!ring || !camera || !canvas || !KeepOnBoard()) return;
    const engine::Vector2 place = ScreenPoint(*camera, focus);
    // The screen distance to a point one cell to the right, turned from pixels into canvas units:
    // 300 to 420 at scale 2 gives 60. The ring's position below stays in pixels.
    const float cell = (ScreenPoint(*camera, focus + engine::Vector3{1, 0, 0}).x - place.x) / canvas->scaleFactor();
    const engine::Vector2 size{cell, cell};
    if (place == ringPlace && size == ringSize) return;
    ringPlace = place;
    ringSize = size;
    ring->sizeDelta = size;
    ring->transform().SetPosition({place.x, place.y, 0});
}

}  // namespace game
