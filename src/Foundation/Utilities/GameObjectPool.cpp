/*
 * Keeps every object with a free flag in one list that only grows. Retrieve and Release search it
 * from the front and flip a flag, or append when no entry fits, so the pool shares ownership of
 * its objects until it is destroyed itself.
 */
#include "Foundation/Utilities/GameObjectPool.h"

#include "Platform/Engine/EngineErrors.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Generic {

GameObjectPool::GameObjectPool(Engine::Prefab objectTemplate, const std::shared_ptr<Engine::GameObject>& container,
                               int initialAmount)
    : template_(std::move(objectTemplate)), container_(container) {
    Initialize(initialAmount);
}

void GameObjectPool::Initialize(int amount) {
    for (int i = 0; i < amount; ++i) pool_.emplace_back(Make(), true);
}

std::shared_ptr<Engine::GameObject> GameObjectPool::Retrieve() {
    for (auto& [object, free] : pool_) {
        if (free) {
            free = false;
            return object;
        }
    }
    // Make runs before the entry is added, so its throw leaves the list unchanged.
    pool_.emplace_back(Make(), false);
    return pool_.back().first;
}

void GameObjectPool::Release(const std::shared_ptr<Engine::GameObject>& instance) {
    for (auto& [object, free] : pool_) {
        if (object == instance) {
            free = true;
            return;
        }
    }
    pool_.emplace_back(instance, true);
}

void GameObjectPool::ReleaseAll() {
    // Callers may still hold these objects, and a later Retrieve can hand the same ones out again.
    for (auto& entry : pool_) entry.second = true;
}

std::shared_ptr<Engine::GameObject> GameObjectPool::Make() {
    auto container = container_.lock();
    // A handle can outlast the object's destruction, so both are tested.
    if (!container || container->IsDestroyed()) throw Engine::DestroyedObjectError("pool's container");
    return container->Host().Instantiate(template_, container.get());
}

}  // namespace Korvane::Generic
