#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/GameObject.h"

namespace Korvane::Engine {

class Host;

// The objects of one loaded scene. Scenes are assembled by code registered with the host under their name.
class Scene {
    struct Key {};

public:
    Scene(Key, Engine::Host& host, std::string name) : host_(host), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    Engine::Host& Host() const { return host_; }

    // A new root object, active.
    std::shared_ptr<GameObject> CreateObject(std::string name);
    const std::vector<std::shared_ptr<GameObject>>& RootObjects() const { return roots_; }

    // The first object of that name, depth-first over the roots; inactive ones only when asked.
    std::shared_ptr<GameObject> Find(std::string_view name, bool includeInactive = false) const;
    template <class T>
    std::shared_ptr<T> FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_) {
            if (auto found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<std::shared_ptr<T>> all;
        for (const auto& root : roots_) {
            auto some = root->GetComponentsInChildren<T>(includeInactive);
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }

private:
    friend class Host;
    friend class GameObject;

    static std::unique_ptr<Scene> Make(Engine::Host& host, std::string name) {
        return std::make_unique<Scene>(Key{}, host, std::move(name));
    }
    void AddRoot(std::shared_ptr<GameObject> object) { roots_.push_back(std::move(object)); }
    std::shared_ptr<GameObject> TakeRoot(const GameObject* object);
    void DestroyAll();

    Engine::Host& host_;
    std::string name_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace Korvane::Engine
