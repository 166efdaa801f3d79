#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Prefab.h"

namespace Korvane::Generic {

// Reuses copies of a template made under one container, handing out the first free copy in the order of
// making. The pool never switches copies on or off, destroys or resets them: callers show what they
// retrieve and clear what they release.
class GameObjectPool {
public:
    GameObjectPool(Engine::Prefab objectTemplate, const std::shared_ptr<Engine::GameObject>& container,
                   int initialAmount);

    // The first free copy, marked used; a new copy when none is free. Throws Engine::DestroyedObjectError
    // when a copy is needed and the container is gone.
    std::shared_ptr<Engine::GameObject> Retrieve();
    // Marks the object free; one the pool did not make joins it as a free one.
    void Release(const std::shared_ptr<Engine::GameObject>& instance);
    void ReleaseAll();

private:
    void Initialize(int amount);
    std::shared_ptr<Engine::GameObject> Make();

    Engine::Prefab template_;
    // Not owned: a view may keep its pool on the container itself.
    std::weak_ptr<Engine::GameObject> container_;
    // Each object made, in the order of making, with its free flag.
    std::vector<std::pair<std::shared_ptr<Engine::GameObject>, bool>> pool_;
};

}  // namespace Korvane::Generic
