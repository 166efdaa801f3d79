#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/EngineErrors.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Engine {

class Host;
class Scene;

// A node of a scene: a name, an own active flag, a parent, children, components and a transform. Objects are
// made by a scene, a parent or the host (never on their own) and are owned by their parent or their scene.
class GameObject : public std::enable_shared_from_this<GameObject> {
    struct Key {};

public:
    GameObject(Key, Engine::Host& host, Engine::Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and under active parents.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    bool IsDestroyed() const { return destroyed_; }
    // Removes the object and its children at the end of the frame; the immediate form at once.
    void Destroy();
    void DestroyImmediate();
    // One unit when the object is destroyed, then completion (at once for a destroyed object).
    Rx::Observable<Rx::Unit> OnDestroyed();

    Engine::Host& Host() const;
    Engine::Scene& Scene() const;
    Engine::Transform& Transform() { return transform_; }
    const Engine::Transform& Transform() const { return transform_; }

    // ---- hierarchy ------------------------------------------------------------------------------------
    GameObject* Parent() const { return parent_; }
    std::shared_ptr<GameObject> ParentPtr() const { return parent_ ? parent_->shared_from_this() : nullptr; }
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
    std::shared_ptr<GameObject> CreateChild(std::string name);
    // Moves the object under `parent` (null: a root of its scene), keeping its local placement.
    void SetParent(GameObject* parent);
    // A descendant by a path of names ("Panel/Title"), or null.
    std::shared_ptr<GameObject> FindChild(std::string_view path) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& ancestor) const;

    // ---- components -----------------------------------------------------------------------------------
    // Adds a component; on an active object it is awoken and enabled before this returns.
    template <class T, class... Args>
    std::shared_ptr<T> AddComponent(Args&&... args);
    template <class T>
    std::shared_ptr<T> GetComponent() const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponents() const;
    template <class T>
    std::shared_ptr<T> GetOrAddComponent();
    // This object's and every descendant's, depth-first.
    template <class T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    std::shared_ptr<T> GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // Calls the method registered under `name` on every component of this object; returns how many ran.
    int SendMessage(std::string_view name);

private:
    friend class Component;
    friend class Host;
    friend class Scene;
    friend class Transform;

    static std::shared_ptr<GameObject> Make(Engine::Host& host, Engine::Scene& scene, std::string name);
    void Attach(const std::shared_ptr<Component>& component);
    void ApplyState();
    void Detach();
    void DestroyTree();
    void SetSceneRecursive(Engine::Scene* scene);
    void RemoveComponent(const Component* component);
    std::shared_ptr<GameObject> TakeChild(const GameObject* child);
    template <class T, class F>
    void VisitComponents(bool includeInactive, F&& f) const;

    Engine::Host* host_;
    Engine::Scene* scene_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Engine::Transform transform_;
    std::shared_ptr<Rx::ReplaySubject<Rx::Unit>> onDestroy_;
};

// ---- templates ------------------------------------------------------------------------------------------

template <class T, class... Args>
std::shared_ptr<T> GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "a component derives from Engine::Component");
    if (destroyed_) throw DestroyedObjectError("game object");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Attach(component);
    return component;
}

template <class T>
std::shared_ptr<T> GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto t = std::dynamic_pointer_cast<T>(c)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> GameObject::GetComponents() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto t = std::dynamic_pointer_cast<T>(c)) found.push_back(std::move(t));
    }
    return found;
}

template <class T>
std::shared_ptr<T> GameObject::GetOrAddComponent() {
    if (auto found = GetComponent<T>()) return found;
    return AddComponent<T>();
}

template <class T, class F>
void GameObject::VisitComponents(bool includeInactive, F&& f) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto t = std::dynamic_pointer_cast<T>(c)) {
            if (!f(t)) return;
        }
    }
    for (const auto& child : children_) child->VisitComponents<T>(includeInactive, f);
}

template <class T>
std::shared_ptr<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    std::shared_ptr<T> found;
    VisitComponents<T>(includeInactive, [&](const std::shared_ptr<T>& t) {
        if (!found) found = t;
        return !found;
    });
    return found;
}

template <class T>
std::vector<std::shared_ptr<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<std::shared_ptr<T>> found;
    VisitComponents<T>(includeInactive, [&](const std::shared_ptr<T>& t) {
        found.push_back(t);
        return true;
    });
    return found;
}

template <class T>
std::shared_ptr<T> GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (auto t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::shared_ptr<T> Component::GetComponent() const {
    auto owner = owner_.lock();
    return owner ? owner->GetComponent<T>() : nullptr;
}

}  // namespace Korvane::Engine
