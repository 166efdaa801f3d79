/*
 * Keeps the tree of scene nodes consistent while nodes are made, moved, switched on or off and
 * destroyed. Ownership runs downward through shared pointers in a parent's child list or a scene's
 * root list; the links to parent, scene and host are raw and are cleared on destruction. A changed
 * active flag or parent ends in ApplyState, which carries the effective state down to the
 * components. Destroy queues the object with its host, which later calls DestroyImmediate to tear
 * down the subtree and unlink it.
 */
#include "Platform/Engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Engine/Host.h"
#include "Platform/Engine/Scene.h"

namespace Korvane::Engine {

GameObject::GameObject(Key, Engine::Host& host, Engine::Scene& scene, std::string name)
    : host_(&host), scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children that outlive their parent (held elsewhere) must not point back at it.
    for (auto& child : children_) child->parent_ = nullptr;
}

// The constructor has to be public for make_shared, while Key is private to the class. The caller
// must put the result into a child or root list, since nothing else owns it.
std::shared_ptr<GameObject> GameObject::Make(Engine::Host& host, Engine::Scene& scene, std::string name) {
    return std::make_shared<GameObject>(Key{}, host, scene, std::move(name));
}

Host& GameObject::Host() const {
    if (!host_) throw DestroyedObjectError("game object");
    return *host_;
}

Scene& GameObject::Scene() const {
    if (!scene_) throw DestroyedObjectError("game object");
    return *scene_;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        // A child whose own flag is on under a parent that is off gives false here but keeps its
        // flag, so it comes back when the parent does.
        if (!o->activeSelf_ || o->destroyed_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ApplyState();
}

void GameObject::ApplyState() {
    // While a group is being assembled nothing is passed on; the AssemblyScope calls this again
    // for its roots when it ends.
    if (!host_ || host_->IsAssembling()) return;
    auto keep = shared_from_this();
    const bool active = ActiveInHierarchy();
    // Component callbacks may add or remove components, so the walk runs over a copy. The children
    // are copied only after this loop, so those created by the callbacks are visited too.
    auto components = components_;
    for (auto& c : components) {
        if (!active) c->StopAllRoutines();
        c->ApplyState(active);
    }
    auto children = children_;
    for (auto& child : children) child->ApplyState();
}

std::shared_ptr<GameObject> GameObject::CreateChild(std::string name) {
    if (destroyed_ || !host_) throw DestroyedObjectError("game object");
    auto child = Make(*host_, *scene_, std::move(name));
    child->parent_ = this;
    children_.push_back(child);
    return child;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    if (destroyed_ || !host_) throw DestroyedObjectError("game object");
    // Checked before anything is changed, so a refused move leaves the tree as it was. With A
    // above B, putting A under B would close a loop, and the walks up the parents would never end.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        throw std::invalid_argument("an object cannot be parented under itself or its descendants");
    }
    if (parent && parent->host_ != host_) throw std::invalid_argument("objects of different hosts cannot be joined");
    // The pointer taken from the old list keeps the object alive until the new list holds it.
    auto self = parent_ ? parent_->TakeChild(this) : scene_->TakeRoot(this);
    if (!self) self = shared_from_this();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(self);
        SetSceneRecursive(parent->scene_);
    } else {
        parent_ = nullptr;
        scene_->AddRoot(self);
    }
    ApplyState();
}

std::shared_ptr<GameObject> GameObject::TakeChild(const GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto taken = std::move(*it);
    children_.erase(it);
    return taken;
}

// "Panel/Title" splits at index 5: "Panel" is looked up first, then "Title" among its children.
// Among siblings of the same name the first is taken, with no return to try the next one. An empty
// path gives null.
std::shared_ptr<GameObject> GameObject::FindChild(std::string_view path) const {
    const GameObject* node = this;
    std::shared_ptr<GameObject> found;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        found = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == part) {
                found = child;
                break;
            }
        }
        if (!found) return nullptr;
        node = found.get();
    }
    return found;
}

std::size_t GameObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    if (!parent_ && !scene_) return;
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    auto self = std::move(*it);
    siblings.erase(it);
    // The index counts places after the removal. In A, B, C, moving A to 1 leaves B, C and gives
    // B, A, C; an index of 9 is cut to 2 and gives B, C, A.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<std::size_t>(-1));
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

void GameObject::Attach(const std::shared_ptr<Component>& component) {
    component->Attach(shared_from_this());
    components_.push_back(component);
    if (host_ && !host_->IsAssembling()) component->ApplyState(ActiveInHierarchy());
}

void GameObject::RemoveComponent(const Component* component) {
    std::erase_if(components_, [&](const auto& c) { return c.get() == component; });
}

int GameObject::SendMessage(std::string_view name) {
    auto keep = shared_from_this();
    auto components = components_;
    int ran = 0;
    for (auto& c : components) {
        if (c->ReceiveMessage(name)) ++ran;
    }
    return ran;
}

void GameObject::Destroy() {
    // Repeated calls in a frame queue the object once.
    if (destroyed_ || destroyQueued_) return;
    if (!host_) {
        DestroyImmediate();
        return;
    }
    destroyQueued_ = true;
    host_->QueueDestroy(shared_from_this());
}

void GameObject::DestroyImmediate() {
    if (destroyed_) return;
    auto keep = shared_from_this();
    // Teardown comes first, while this object's host and scene are still set for the callbacks.
    // Detach then needs the scene to find the root list, so the links are cleared last.
    DestroyTree();
    Detach();
    SetSceneRecursive(nullptr);
}

void GameObject::DestroyTree() {
    // Disabled first (the whole tree reads as inactive from here on), then each component destroyed.
    destroyed_ = true;
    auto components = components_;
    for (auto& c : components) c->DestroyImmediate();
    components_.clear();
    auto children = children_;
    for (auto& child : children) child->DestroyTree();
    for (auto& child : children) {
        child->parent_ = nullptr;
        child->SetSceneRecursive(nullptr);
    }
    children_.clear();
    if (onDestroy_) {
        // The member is empty while listeners run, so an OnDestroyed call made by one of them gets
        // the ready-made stream for destroyed objects. The subject is put back afterwards and
        // replays its unit to late subscribers.
        auto subject = std::move(onDestroy_);
        subject->OnNext(Rx::unit);
        subject->OnCompleted();
        onDestroy_ = subject;
    }
}

void GameObject::Detach() {
    if (parent_) {
        parent_->TakeChild(this);
        parent_ = nullptr;
    } else if (scene_) {
        scene_->TakeRoot(this);
    }
}

void GameObject::SetSceneRecursive(Engine::Scene* scene) {
    scene_ = scene;
    // Only losing the scene clears the host. A move between scenes leaves it alone, which is why
    // SetParent refuses a parent of another host.
    if (!scene) host_ = nullptr;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

Rx::Observable<Rx::Unit> GameObject::OnDestroyed() {
    if (!onDestroy_) {
        if (destroyed_) return Rx::Observable<Rx::Unit>::Return(Rx::unit);
        onDestroy_ = std::make_shared<Rx::ReplaySubject<Rx::Unit>>(1);
    }
    return onDestroy_->AsObservable();
}

}  // namespace Korvane::Engine
