/*
 * Runs the frame and keeps the lists of components and objects that each step needs. Objects and
 * components register themselves as they awake, enable and die, and RunFrame works through those
 * lists in turn. Callbacks may create, switch or destroy objects in the middle of a pass, so the
 * start, update and application passes use a list set aside, a change counter or a fixed count
 * instead of holding iterators across calls. Destroyed objects stay allocated until
 * ReleaseDestroyed ends the frame.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/time/Time.h"

namespace engine {

// The former current scene is remembered before this one takes over, so that the destructor can
// hand the role back.
Scene::Scene() : previous_(current_) {
    HierarchyChanged();
    MakeCurrent(this);
}

Scene::~Scene() {
    // Components leave the world (OnDisable, OnDestroy) while the scene is still whole.
    for (auto& root : roots_) root->DestroyNow();
    roots_.clear();
    if (current_ == this) MakeCurrent(previous_);
}

// The clock and the tween runner switch together with the scene; nullptr detaches both.
void Scene::MakeCurrent(Scene* scene) {
    current_ = scene;
    Time::UseClock(scene ? &scene->clock_ : nullptr);
    TweenRunner::SetCurrent(scene ? &scene->tweens_ : nullptr);
}

GameObject& Scene::CreateGameObject(std::string name, GameObject* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    roots_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), true)));
    return *roots_.back();
}

GameObject& Scene::Instantiate(const std::string& templateName, Vector3 position, GameObject* parent) {
    const auto& builder = templates_.Get(templateName);
    // Built while not live, so components the builder adds are stored but not awoken.
    std::unique_ptr<GameObject> object(new GameObject(*this, templateName, false));
    builder(*object);
    GameObject& result = *object;
    if (parent) {
        object->parent_ = parent;
        object->RefreshActiveInHierarchy();
        HierarchyChanged();
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    // Set before GoLive, so Awake and OnEnable already see the final position.
    result.transform().SetPosition(position);
    // Under a parent that is not live yet the object waits; the parent's own GoLive marks and
    // awakes it with the rest of the tree.
    if (!parent || parent->live_) result.GoLive();
    return result;
}

GameObject& Scene::Instantiate(const std::string& templateName, GameObject* parent) {
    return Instantiate(templateName, parent ? parent->transform().position() : Vector3{}, parent);
}

void Scene::Destroy(GameObject& object, float delay) {
    if (delay <= 0) {
        object.DestroyNow();
        return;
    }
    // When due, this calls Destroy again with a delay of 0, which takes the immediate path above.
    delayedCalls_.Schedule(object.Handle(), "Destroy", delay, [this, &object] { Destroy(object); });
}

void Scene::Destroy(Component& component) {
    if (!component.IsAlive()) return;
    HierarchyChanged();
    if (component.onEnableCalled_) component.RunDisable();
    component.RunDestroy();
}

void Scene::UnloadLevelObjects() {
    for (auto& root : roots_)
        if (!root->persistent()) root->DestroyNow();
}

void Scene::RunFrame(double dt) {
    // The clock moves first, so every later step of the frame works with the new time.
    clock_.Advance(dt);
    for (auto& hook : frameStartHooks_) hook();
    RunStarts();
    RunUpdates();
    sequences_.Step();
    tweens_.Step();
    delayedCalls_.Step();
    for (auto& hook : renderHooks_) hook();
    sequences_.StepEndOfFrame();
    ReleaseDestroyed();
}

void Scene::RunStarts() {
    // Components made active during the pass wait for the next one.
    auto pending = std::exchange(pendingStart_, std::exchange(startScratch_, {}));
    for (auto& ref : pending) {
        Component* component = ref.get();
        // A component dropped here while inactive is not lost: RunEnable registers it again as
        // long as it has not started. One registered twice is started once, because started_ is
        // set before Start runs.
        if (!component || component->started_ || !component->isActiveAndEnabled()) continue;
        component->started_ = true;
        component->Start();
    }
    pending.clear();
    // The emptied vector goes back as scratch and becomes the pending list in the next pass, so
    // the two swap roles and keep their capacity.
    startScratch_ = std::move(pending);
}

void Scene::RegisterAwoken(Component& component) {
    component.awakeOrder_ = nextAwakeOrder_++;
    components_.emplace_back(&component);
}

std::vector<Scene::Updater>::iterator Scene::FindUpdater(const Component& component) {
    // Finds the first entry whose order is not lower. With orders 2, 5, 9 and a component of order
    // 7 it stops at 9, and inserting there keeps the list ascending.
    auto at = std::lower_bound(updaters_.begin(), updaters_.end(), component.awakeOrder_, AwokeBefore);
    while (at != updaters_.end() && at->awakeOrder == component.awakeOrder_ && at->component != &component) ++at;
    return at;
}

void Scene::AddUpdater(Component& component) {
    if (component.listedForUpdate_) return;
    updaters_.insert(FindUpdater(component), Updater{component.awakeOrder_, &component});
    component.listedForUpdate_ = true;
    // Tells a running update pass that its index may no longer fit the list.
    ++updatersChanges_;
}

void Scene::RemoveUpdater(Component& component) {
    if (!component.listedForUpdate_) return;
    if (auto at = FindUpdater(component); at != updaters_.end() && at->component == &component) updaters_.erase(at);
    component.listedForUpdate_ = false;
    ++updatersChanges_;
}

void Scene::RunUpdates() {
    // Visits in wake order the components awake when the pass began, as they stand at their
    // turn: one switched off by an earlier update is skipped, one switched on later is visited.
    const unsigned long long endOrder = nextAwakeOrder_;
    std::size_t index = 0;
    unsigned long long changesSeen = updatersChanges_;
    unsigned long long nextOrder = 0;
    for (;;) {
        // After a change the place is found again by order, not index. With orders 1, 3, 5, if the
        // update of 3 removes 1, the index is 2 but the list is now 3, 5; searching for 4 gives
        // index 1, so 5 is still visited.
        if (changesSeen != updatersChanges_) {
            changesSeen = updatersChanges_;
            index = static_cast<std::size_t>(
                std::lower_bound(updaters_.begin(), updaters_.end(), nextOrder, AwokeBefore) - updaters_.begin());
        }
        if (index >= updaters_.size()) break;
        Component* component = updaters_[index].component;
        // The list is ascending, so the first component awoken during this pass ends it.
        if (component->awakeOrder_ >= endOrder) break;
        // Both are moved on before Update runs, since Update may change the list or remove this
        // very component.
        nextOrder = component->awakeOrder_ + 1;
        ++index;
        if (component->started_ && component->isActiveAndEnabled()) component->Update();
    }
}

void Scene::SendApplicationPause(bool paused) {
    // Components awoken by a callback are appended past this count and do not get the message.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = components_[i].get(); c && c->gameObject().activeInHierarchy())
            c->OnApplicationPause(paused);
}

void Scene::SendApplicationQuit() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = components_[i].get(); c && c->gameObject().activeInHierarchy()) c->OnApplicationQuit();
}

void Scene::ReleaseDestroyed() {
    if (destroyed_.empty()) return;
    HierarchyChanged();
    auto destroyed = std::move(destroyed_);
    destroyed_.clear();
    // Work out every affected child list before freeing anything: a list may hold several.
    std::vector<std::vector<std::unique_ptr<GameObject>>*> lists;
    for (GameObject* object : destroyed) {
        // Freeing the parent frees this object too, so its list needs no pass of its own.
        if (object->parent_ && object->parent_->destroyed_) continue;  // goes with its parent
        auto* list = object->parent_ ? &object->parent_->children_ : &roots_;
        if (std::find(lists.begin(), lists.end(), list) == lists.end()) lists.push_back(list);
    }
    for (auto* list : lists) std::erase_if(*list, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
    // Drops references that now read as empty, including those to single components destroyed on
    // objects that live on.
    std::erase_if(components_, [](const Ref<Component>& ref) { return !ref; });
}

std::optional<double> Scene::NextWakeUp() const {
    std::optional<double> next;
    // Takes the earliest of the times present: 4.0, none and 2.5 give 2.5. With none at all the
    // result stays empty.
    for (auto candidate : {sequences_.NextWakeTime(), tweens_.NextEndTime(), delayedCalls_.NextDueTime()})
        if (candidate) next = next ? std::min(*next, *candidate) : *candidate;
    return next;
}

bool Scene::Idle() const {
    return sequences_.RunningCount() == 0 && tweens_.ActiveCount() == 0 && delayedCalls_.PendingCount() == 0;
}

}  // namespace engine
