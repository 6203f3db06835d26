#pragma once
// One raw event from a pointing device or the keyboard, as the platform backend reports it, with
// the time the device gave it: how long a press lasted is a fact of the device, not of when frames
// ran.
#include "engine/math/Vector2.h"

namespace engine {

struct InputEvent {
    enum class Kind { MouseMove, MouseButton, TouchDown, TouchMove, TouchUp, Key };
    Kind kind = Kind::MouseMove;
    Vector2 position;        // screen pixels, origin bottom-left (pointer events)
    bool down = false;       // MouseButton and Key
    int button = 0;          // MouseButton: 0 is the left button
    int key = 0;             // Key: a KeyCode value
    double time = 0;         // seconds on the device's own clock (its origin is the backend's)
    bool cancelled = false;  // MouseButton release: the press was taken away, and completes nothing
};

// Key codes the game may bind; the backend maps its own codes to these. The printable ones are
// their ASCII codes; the others lie above them.
enum KeyCode : int {
    KeyNone = 0,
    KeyReturn = 13,
    KeySpace = ' ',
    KeyA = 'a',
    KeyF = 'f',
    KeyH = 'h',
    KeyN = 'n',
    KeyQ = 'q',
    KeyS = 's',
    KeyEscape = 27,
    KeyUp = 0x100,
    KeyDown,
    KeyLeft,
    KeyRight,
    KeyF11,
    KeyControl,  // either Ctrl key
};

}  // namespace engine
