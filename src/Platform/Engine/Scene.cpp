/*
 * Keeps a scene's object trees through a list of shared root pointers: creation appends to it,
 * searches walk it in order, and teardown destroys each root before emptying it.
 */
#include "Platform/Engine/Scene.h"

#include <algorithm>

namespace Korvane::Engine {

namespace {
std::shared_ptr<GameObject> FindIn(const std::shared_ptr<GameObject>& node, std::string_view name,
                                   bool includeInactive) {
    // An inactive node hides its whole subtree, so an active child below it is not found either.
    if (!includeInactive && !node->ActiveSelf()) return nullptr;
    if (node->Name() == name) return node;
    for (const auto& child : node->Children()) {
        if (auto found = FindIn(child, name, includeInactive)) return found;
    }
    return nullptr;
}
}  // namespace

Scene::~Scene() {
    DestroyAll();
}

std::shared_ptr<GameObject> Scene::CreateObject(std::string name) {
    auto object = GameObject::Make(host_, *this, std::move(name));
    roots_.push_back(object);
    return object;
}

std::shared_ptr<GameObject> Scene::Find(std::string_view name, bool includeInactive) const {
    for (const auto& root : roots_) {
        if (auto found = FindIn(root, name, includeInactive)) return found;
    }
    return nullptr;
}

std::shared_ptr<GameObject> Scene::TakeRoot(const GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    auto taken = std::move(*it);
    roots_.erase(it);
    return taken;
}

void Scene::DestroyAll() {
    // The copy keeps the loop valid and each root alive even if roots_ changes while an object is
    // being destroyed.
    auto roots = roots_;
    for (auto& root : roots) root->DestroyImmediate();
    roots_.clear();
}

}  // namespace Korvane::Engine
