#pragma once
// A behaviour or data block attached to a GameObject. The scene drives its lifecycle:
//   Awake       once, when the object first becomes active in the scene (at creation for
//               objects created active; for templates, after the whole tree is built);
//   OnEnable    every time it becomes active and enabled;
//   Start       once, in the first frame in which it is active and enabled, before Update;
//   Update      every frame while active and enabled;
//   OnDisable   every time it stops being active and enabled (also just before destruction);
//   OnDestroy   once, when it is destroyed (only if it was awoken);
//   OnApplicationPause(bool) / OnApplicationQuit  when the platform reports them.
#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Ref.h"
#include "engine/time/SequenceHandle.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Sequence;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a timed sequence owned by this component's object: its first step runs now,
    // inside this call; it stops when the object is destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();

    // Runs an operation after a delay in seconds, unless the object is destroyed first.
    // The name lets it be cancelled or queried, like a call scheduled by name.
    void Invoke(const std::string& name, float delay, std::function<void()> operation);
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame loop stops visiting a component whose class does not override this.
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();

    GameObject* gameObject_ = nullptr;
    unsigned long long awakeOrder_ = 0;  // updates run in this order
    bool hasUpdate_ = true;              // until the base Update runs, which it does only once
    bool listedForUpdate_ = false;       // in the scene's list of components to update
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran more recently than OnDisable
};

}  // namespace engine

#include "engine/scene/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
