#pragma once
// Guards the interface against double taps: a button press can switch the interface's pointer
// dispatcher (the EventSystem on the same object) off for a moment. There is one lock; a second
// destroys its own object at creation. Taps on the board do not pass through the dispatcher.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class EventSystem;
}

namespace game {

class TransitionInputLock : public engine::Component {
public:
    static TransitionInputLock* instance() { return _instance.get(); }

    float lockTimer = 0.2f;  // seconds; scene setting

    // Blocks interface input for lockTimer seconds; a lock already in force is left as it is.
    void LockForTime();
    void Unlock();
    // Blocks until Unlock.
    void Lock();

protected:
    void Awake() override;

private:
    void SetDispatcherEnabled(bool enabled);

    static inline engine::Ref<TransitionInputLock> _instance;
    bool locked = false;
    engine::EventSystem* es = nullptr;
};

}  // namespace game
