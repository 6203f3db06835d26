/*
 * Switches the event system beside it off and on, either until told or for a set time.
 */
#include "game/ui/fitting/TransitionInputLock.h"

#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"

namespace game {

void TransitionInputLock::Awake() {
    if (!_instance) {
        _instance = this;
    } else {
        scene().Destroy(gameObject());
    }
    es = GetComponent<engine::EventSystem>();
}

void TransitionInputLock::LockForTime() {
    // A repeated call starts no second timer, and under a plain Lock none is started at all, so
    // that lock waits for Unlock.
    if (locked) return;
    Lock();
    Invoke("Unlock", lockTimer, [this] { Unlock(); });
}

void TransitionInputLock::Unlock() {
    locked = false;
    SetDispatcherEnabled(true);
}

void TransitionInputLock::Lock() {
    locked = true;
    SetDispatcherEnabled(false);
}

void TransitionInputLock::SetDispatcherEnabled(bool enabled) {
    if (es) es->SetEnabled(enabled);
}

}  // namespace game
