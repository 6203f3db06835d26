#pragma once
// Play from the keyboard: the arrow keys move a focus ring over the tiles, Space or Enter taps
// the ringed tile (a touch at its centre, through the same path as a finger), Escape opens the
// menu or goes a page back in it, N asks for a new game, F11 switches full screen and Ctrl+Q
// quits as a closed window does. The ring shows only once an arrow or a tapping key was used.
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

class KeyboardPlay : public engine::Component {
public:
    // The keys, for the help texts.
    static constexpr const char* kKeys =
        "Arrow keys: move the ring over the tiles\n"
        "Space or Enter: tap the ringed tile\n"
        "Escape: the menu\n"
        "N: a new game\n"
        "F11: full screen\n"
        "Ctrl+Q: quit";

    // Template settings: the ring, hidden at first, and the canvas it is laid out on.
    engine::RectTransform* ring = nullptr;
    engine::Canvas* canvas = nullptr;
    // Template settings: what Escape does (the menu's page back) and what N does (the menu's
    // question before a new game).
    std::function<void()> menuBack;
    std::function<void()> askNewGame;

    // The world position of the ringed cell.
    engine::Vector3 Focus() const { return focus; }
    bool RingShown() const { return ringShown; }

protected:
    void Update() override;

private:
    void HandleGameKeys();
    void Move(int columns, int rows);
    void TapFocused() const;
    // Puts the focus on the board's nearest cell when it is on none (a new board).
    bool KeepOnBoard();
    void PlaceRing();

    engine::Vector3 focus{};
    bool ringShown = false;
    engine::Vector2 ringPlace{-1, -1};
    engine::Vector2 ringSize{};
};

}  // namespace game
