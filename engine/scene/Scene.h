#pragma once
// The scene: owns every top-level object, the clock, the timed sequences, the tweens and the
// delayed calls, and runs one frame at a time in a fixed order:
//   1. frame-start hooks (platform events and input actions; their callbacks fire here)
//   2. Start for components new since the last frame
//   3. Update
//   4. sequences whose wait is over
//   5. tweens, then delayed calls
//   6. render hooks
//   7. end-of-frame waits
//   8. release of objects destroyed during the frame
// One scene is current at a time (the last one made that is still alive); singletons look
// there, and it lends its clock to the Time facade and its runner to value tweens.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Templates.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/SequenceRunner.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current() { return current_; }

    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Builds the named template, places it (world position) under parent, then awakes it.
    GameObject& Instantiate(const std::string& templateName, Vector3 position, GameObject* parent = nullptr);
    GameObject& Instantiate(const std::string& templateName, GameObject* parent);

    // The object and its subtree stop at once (OnDisable, OnDestroy; references read as empty);
    // memory is released at the end of the frame. With a delay, that happens later.
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component);
    // Destroys every top-level object not marked persistent.
    void UnloadLevelObjects();

    template <class T>
    T* FindFirstObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Top-level objects in creation order (including ones destroyed this frame).
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    void RunFrame(double dt);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    using Hook = std::function<void()>;
    void AddFrameStartHook(Hook hook) { frameStartHooks_.push_back(std::move(hook)); }
    void AddRenderHook(Hook hook) { renderHooks_.push_back(std::move(hook)); }

    const Clock& clock() const { return clock_; }
    Templates& templates() { return templates_; }
    SequenceRunner& sequences() { return sequences_; }
    TweenRunner& tweens() { return tweens_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }

    // Changes whenever an object or a component comes, goes, moves or is switched on or off, and
    // never repeats, across scenes too: a list worked out from the tree stays right while it holds.
    unsigned long long hierarchyVersion() const { return hierarchyVersion_; }

    // When the next timed event (sequence wake-up, tween end, delayed call) falls due.
    std::optional<double> NextWakeUp() const;
    // Something waits on a per-frame basis (next frame, end of frame, a condition).
    bool HasFrameWaiters() const { return sequences_.HasFrameWaiters(); }
    // No sequence, tween or delayed call is pending.
    bool Idle() const;

private:
    friend class GameObject;
    friend class Component;

    void RegisterAwoken(Component& component);
    // Components that are active and enabled and may have an Update, kept in wake order.
    void AddUpdater(Component& component);
    void RemoveUpdater(Component& component);
    // The wake order is kept beside each listed component, so that finding one searches a
    // contiguous array instead of visiting the components themselves.
    struct Updater {
        unsigned long long awakeOrder;
        Component* component;
    };
    static bool AwokeBefore(const Updater& updater, unsigned long long order) { return updater.awakeOrder < order; }
    // Where the component stands in updaters_, or where it would be inserted.
    std::vector<Updater>::iterator FindUpdater(const Component& component);
    void RegisterForStart(Component& component) { pendingStart_.emplace_back(&component); }
    void RegisterDestroyed(GameObject& object) { destroyed_.push_back(&object); }
    void HierarchyChanged() { hierarchyVersion_ = ++lastHierarchyVersion_; }
    void RunStarts();
    void RunUpdates();
    void ReleaseDestroyed();
    static void MakeCurrent(Scene* scene);

    Clock clock_;
    SequenceRunner sequences_{clock_};
    TweenRunner tweens_{clock_};
    DelayedCalls delayedCalls_{clock_};
    Templates templates_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<Component>> components_;
    std::vector<Updater> updaters_;
    unsigned long long updatersChanges_ = 0;  // lets an update pass notice changes made during it
    unsigned long long nextAwakeOrder_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> startScratch_;  // the list a start pass walks, kept for its capacity
    std::vector<GameObject*> destroyed_;
    std::vector<Hook> frameStartHooks_;
    std::vector<Hook> renderHooks_;
    Scene* previous_ = nullptr;
    unsigned long long hierarchyVersion_ = 0;
    static inline unsigned long long lastHierarchyVersion_ = 0;
    static inline Scene* current_ = nullptr;
};

template <class T>
T* Scene::FindFirstObjectOfType() const {
    for (const auto& root : roots_)
        if (T* found = root->GetComponentInChildren<T>(false)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& root : roots_) {
        auto found = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

}  // namespace engine
