#pragma once
// A named node of the scene tree. It owns its components (the Transform always first) and its
// children. Objects made by a template are built completely before any component is awoken.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    // Children in order, including ones destroyed this frame (their IsAlive() is false).
    std::size_t childCount() const { return children_.size(); }
    GameObject& GetChild(std::size_t index) const { return *children_.at(index); }
    // Moves this object under newParent (nullptr: the scene's top level), keeping its world position.
    void SetParent(GameObject* newParent);
    // A new, empty child object; live at once if this object is live.
    GameObject& CreateChild(std::string name);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    // This object first, then its descendants depth-first; inactive objects only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Keeps the object (it must be at the top level) when the scene's level content is unloaded.
    void MarkPersistent() { persistent_ = true; }
    bool persistent() const { return persistent_; }

private:
    friend class Scene;
    friend class Component;

    GameObject(Scene& scene, std::string name, bool live);
    void Attach(std::unique_ptr<Component> component);
    void GoLive();
    void MarkLiveTree();
    void PropagateActivation(bool nowActive);
    // Works activeInHierarchy_ out again for this object and its subtree; called whenever its own
    // flag, its parent or an ancestor's flag changes.
    void RefreshActiveInHierarchy();
    void DestroyNow();
    void RunDisableTree();
    void RunDestroyTree();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    template <class T>
    T* FindComponent() const;
    void ForgetFoundComponents() { found_.clear(); }

    // GetComponent's answers by the type asked for (nullptr included), so that a type is searched
    // for with dynamic_cast once per change to the components, not on every call.
    struct FoundComponent {
        const std::type_info* type;
        void* component;
    };

    Scene* scene_;
    std::string name_;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<FoundComponent> found_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // active itself and every ancestor, not destroyed
    bool live_ = false;
    bool destroyed_ = false;
    bool persistent_ = false;
};

}  // namespace engine

// Component and Transform need GameObject declared; the member templates below need them complete.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const FoundComponent& found : found_)
        if (found.type == type) return static_cast<T*>(found.component);
    T* component = FindComponent<T>();
    found_.push_back({type, component});
    return component;
}

template <class T>
T* GameObject::FindComponent() const {
    for (const auto& component : components_)
        if (component->IsAlive())
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (destroyed_ || (!includeInactive && !activeInHierarchy())) return;
    for (const auto& component : components_) {
        if (!component->IsAlive()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_)
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
