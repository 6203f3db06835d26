/*
 * Turns switches of the enabled flag and the object's activation into lifecycle callbacks, and
 * forwards timing requests to the scene's runners. RunAwake, RunEnable and RunDisable record the
 * new state before they call the virtual method, so a callback that switches the component again
 * is judged by the current flags. The same methods keep the scene's start and update lists in
 * step.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/time/Sequence.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }

bool Component::isActiveAndEnabled() const { return enabled_ && IsAlive() && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value || !IsAlive()) return;
    enabled_ = value;
    gameObject_->scene().HierarchyChanged();
    // On an object that is not live or not active only the flag changes; PropagateActivation reads
    // it when the object is activated.
    if (!gameObject_->live_ || !gameObject_->activeInHierarchy()) return;
    if (value) RunEnable();
    else if (onEnableCalled_) RunDisable();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    return scene().sequences().Start(gameObject_->Handle(), std::move(sequence));
}

void Component::StopAllSequences() { scene().sequences().StopAll(*gameObject_); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> operation) {
    scene().delayedCalls().Schedule(Handle(), name, delay, std::move(operation));
}

void Component::CancelInvoke(const std::string& name) { scene().delayedCalls().Cancel(*this, name); }

bool Component::IsInvoking(const std::string& name) const { return scene().delayedCalls().IsScheduled(*this, name); }

void Component::Update() {
    // Cleared so that a later RunEnable does not list the component again.
    hasUpdate_ = false;
    scene().RemoveUpdater(*this);
}

void Component::RunAwake() {
    awoken_ = true;
    scene().RegisterAwoken(*this);
    Awake();
}

void Component::RunEnable() {
    onEnableCalled_ = true;
    if (!started_) scene().RegisterForStart(*this);
    if (hasUpdate_) scene().AddUpdater(*this);
    OnEnable();
}

void Component::RunDisable() {
    onEnableCalled_ = false;
    scene().RemoveUpdater(*this);
    OnDisable();
}

void Component::RunDestroy() {
    // OnDestroy still finds the component alive, because MarkDestroyed comes after it.
    if (awoken_) OnDestroy();
    scene().RemoveUpdater(*this);  // a dead component is never visited, however it got here
    MarkDestroyed();
    gameObject_->ForgetFoundComponents();
}

}  // namespace engine
