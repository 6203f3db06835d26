/*
 * Keeps the object tree and carries activation and destruction through it. Activity is stored per
 * object and refreshed down the subtree first; only then does PropagateActivation run callbacks,
 * so these see the final state of the whole branch. Nothing is awoken until the object is live,
 * which lets a tree be assembled quietly and started by one GoLive. Destruction runs callbacks and
 * sets flags at once but leaves the memory to the scene.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, bool live) : scene_(&scene), name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    // The object is not live yet, so Attach only stores the transform; GoLive awakes it.
    Attach(std::move(transform));
    if (live) GoLive();
}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the subtree already agrees with this value
    activeInHierarchy_ = now;
    for (auto& child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    scene_->HierarchyChanged();
    const bool now = activeInHierarchy();
    if (live_ && was != now) PropagateActivation(now);
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_) return;
    // Read under the old parent and set again under the new one, so the object does not jump when
    // the parents' positions differ.
    const Vector3 world = transform_->position();
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    std::unique_ptr<GameObject> self;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == this) {
            self = std::move(*it);
            from.erase(it);
            break;
        }
    const bool was = activeInHierarchy();
    parent_ = newParent;
    RefreshActiveInHierarchy();
    scene_->HierarchyChanged();
    (newParent ? newParent->children_ : scene_->roots_).push_back(std::move(self));
    transform_->SetPosition(world);
    const bool now = activeInHierarchy();
    // Callbacks come last, when the object is already in its new list and place. A move between
    // two active parents leaves was and now equal and runs none.
    if (live_ && was != now) PropagateActivation(now);
}

GameObject& GameObject::CreateChild(std::string name) {
    std::unique_ptr<GameObject> child(new GameObject(*scene_, std::move(name), false));
    child->parent_ = this;
    child->RefreshActiveInHierarchy();
    scene_->HierarchyChanged();
    GameObject& result = *child;
    children_.push_back(std::move(child));
    // The child joins the list before it goes live, so Awake callbacks find it in the tree.
    if (live_) result.GoLive();
    return result;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    ForgetFoundComponents();
    scene_->HierarchyChanged();
    if (live_ && activeInHierarchy()) {
        added.RunAwake();
        // Everything is checked again because Awake may have disabled or destroyed the component
        // or deactivated its object.
        if (added.enabled_ && added.IsAlive() && activeInHierarchy()) added.RunEnable();
    }
}

void GameObject::MarkLiveTree() {
    live_ = true;
    for (auto& child : children_) child->MarkLiveTree();
}

void GameObject::GoLive() {
    MarkLiveTree();
    if (activeInHierarchy()) PropagateActivation(true);
}

void GameObject::PropagateActivation(bool nowActive) {
    // Walks by index because a callback may add components and reallocate the vector. One added to
    // an active object was awoken by Attach, and its flags keep it from being awoken or enabled
    // twice here.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!component.IsAlive()) continue;
        if (nowActive) {
            if (!component.awoken_) component.RunAwake();
            // Awake may have destroyed or deactivated the object.
            if (component.IsAlive() && component.enabled_ && !component.onEnableCalled_ && activeInHierarchy())
                component.RunEnable();
        } else if (component.onEnableCalled_) {
            component.RunDisable();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject& child = *children_[i];
        // A child switched off itself was inactive before and stays so, so its branch has nothing
        // to change.
        if (child.activeSelf_ && !child.destroyed_) child.PropagateActivation(nowActive);
    }
}

void GameObject::DestroyNow() {
    if (destroyed_) return;
    scene_->HierarchyChanged();
    // The whole subtree gets OnDisable before any part of it gets OnDestroy.
    RunDisableTree();
    RunDestroyTree();
    // Only the top of the destroyed subtree is registered; its descendants are freed along with
    // it.
    scene_->RegisterDestroyed(*this);
}

void GameObject::RunDisableTree() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->IsAlive() && components_[i]->onEnableCalled_) components_[i]->RunDisable();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDisableTree();
}

void GameObject::RunDestroyTree() {
    destroyed_ = true;
    RefreshActiveInHierarchy();
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->IsAlive()) components_[i]->RunDestroy();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyTree();
    MarkDestroyed();
}

}  // namespace engine
