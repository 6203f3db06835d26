#pragma once
// Keyboard and pointer state for the current frame, and the queue through which the platform
// backend reports raw events. Once per frame the queue is processed: device state is updated
// and the enabled input actions fire, in the order the events arrived.
#include <set>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputAction;

class Input {
public:
    static void Queue(const InputEvent& event) { queue_.push_back(event); }
    // Processes the queued events.
    static void ProcessFrame();

    static Vector2 mousePosition() { return mousePosition_; }
    // The last position of either pointer (mouse or touch), whichever moved last.
    static Vector2 pointerPosition() { return pointerPosition_; }
    static bool GetMouseButton(int button) { return button == 0 && leftDown_; }
    static bool GetMouseButtonDown(int button) { return button == 0 && leftWentDown_; }
    static bool GetMouseButtonUp(int button) { return button == 0 && leftWentUp_; }
    static bool GetKeyDown(int key) { return key != KeyNone && keysWentDown_.count(key) != 0; }
    static bool GetKey(int key) { return keysHeld_.count(key) != 0; }
    // The events processed this frame, in order, for components that need each press and
    // release (a press and release within one frame both show here).
    static const std::vector<InputEvent>& eventsThisFrame() { return frameEvents_; }

    // Actions register themselves while enabled.
    static void Register(InputAction& action);
    static void Unregister(InputAction& action);
    // Forgets all state and queued events (a new run of the platform).
    static void Reset();

private:
    static void Apply(const InputEvent& event);

    static inline std::vector<InputEvent> queue_;
    static inline std::vector<InputEvent> frameEvents_;
    static inline std::vector<InputAction*> actions_;
    static inline Vector2 mousePosition_{};
    static inline Vector2 pointerPosition_{};
    static inline bool leftDown_ = false, leftWentDown_ = false, leftWentUp_ = false;
    static inline std::set<int> keysHeld_, keysWentDown_;
};

}  // namespace engine
