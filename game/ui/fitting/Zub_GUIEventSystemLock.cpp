/*
 * Disables and re-enables the event system on its own object, by hand or by timer.
 */
#include "game/ui/fitting/Zub_GUIEventSystemLock.h"

#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"

namespace game {

void Zub_GUIEventSystemLock::Awake() {
    if (!_instance) {
        _instance = this;
    } else {
        scene().Destroy(gameObject());
    }
    es = GetComponent<engine::EventSystem>();
}

void Zub_GUIEventSystemLock::LockForTime() {
    // While locked, further calls neither extend the lock nor queue another Unlock, so quick
    // repeated presses count as one.
    if (locked) return;
    Lock();
    Invoke("Unlock", lockTimer, [this] { Unlock(); });
}

void Zub_GUIEventSystemLock::Unlock() {
    locked = false;
    SetDispatcherEnabled(true);
}

void Zub_GUIEventSystemLock::Lock() {
    locked = true;
    SetDispatcherEnabled(false);
}

void Zub_GUIEventSystemLock::SetDispatcherEnabled(bool enabled) {
    if (es) es->SetEnabled(enabled);
}

}  // namespace game
