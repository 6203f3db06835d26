/*
 * Applies the queued events one by one, each first to the shared device state and then to the
 * registered actions, so a callback sees the state as of its own event and not of the frame's end.
 * The state is static and is meant to be advanced by one ProcessFrame call per frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputAction.h"

namespace engine {

void Input::ProcessFrame() {
    // The went-down and went-up flags last one frame, so they are cleared before any event is
    // applied.
    leftWentDown_ = leftWentUp_ = false;
    keysWentDown_.clear();
    // Swapping keeps both buffers' capacity; events queued by callbacks wait for the next frame.
    frameEvents_.swap(queue_);
    // After the swap queue_ holds the previous frame's events, which would otherwise run again.
    queue_.clear();
    for (const InputEvent& event : frameEvents_) {
        Apply(event);
        // Values first, so a button's callback reads the position that came with its press.
        const auto actions = actions_;  // a callback may enable or disable actions
        // The copied list may still name an action that an earlier callback disabled, hence the
        // second lookup in actions_. An action enabled by a callback first hears the next event.
        for (auto type : {InputAction::Type::Value, InputAction::Type::Button})
            for (InputAction* action : actions)
                if (action->type() == type && std::find(actions_.begin(), actions_.end(), action) != actions_.end())
                    action->Handle(event);
    }
}

void Input::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::MouseMove: mousePosition_ = pointerPosition_ = event.position; break;
        case InputEvent::Kind::MouseButton:
            mousePosition_ = pointerPosition_ = event.position;
            if (event.button != 0) break;
            // Only a change of state counts as an edge. A press and release within one frame set
            // both flags and leave leftDown_ false.
            if (event.down && !leftDown_) leftWentDown_ = true;
            if (!event.down && leftDown_) leftWentUp_ = true;
            leftDown_ = event.down;
            break;
        case InputEvent::Kind::TouchDown:
        case InputEvent::Kind::TouchMove:
        case InputEvent::Kind::TouchUp: pointerPosition_ = event.position; break;
        case InputEvent::Kind::Key:
            if (event.down) {
                // A repeated down event for a key already held is not a new press.
                if (!keysHeld_.count(event.key)) keysWentDown_.insert(event.key);
                keysHeld_.insert(event.key);
            } else {
                keysHeld_.erase(event.key);
            }
            break;
    }
}

void Input::Register(InputAction& action) {
    // An action listed twice would handle each event twice.
    if (std::find(actions_.begin(), actions_.end(), &action) == actions_.end()) actions_.push_back(&action);
}

void Input::Unregister(InputAction& action) { std::erase(actions_, &action); }

// Registered actions stay in place; they leave through Unregister when disabled or destroyed.
void Input::Reset() {
    queue_.clear();
    frameEvents_.clear();
    mousePosition_ = pointerPosition_ = {};
    leftDown_ = leftWentDown_ = leftWentUp_ = false;
    keysHeld_.clear();
    keysWentDown_.clear();
}

}  // namespace engine
