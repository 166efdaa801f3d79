/*
 * Supplies user ids and the device identifier as text. The plain suppliers fix their answer when
 * built; the two wrapping ones answer from a MainThreadCache, which computes its first value in
 * its constructor, so that a reader always finds one, and has later values computed by tasks on
 * the main thread.
 */
#include "Ads/Library/Infrastructure/UserIdSuppliers.h"

#include "Ads/Library/Infrastructure/IdHash.h"
#include "Platform/Engine/DeviceIdentifier.h"

namespace Korvane::Zupo::Scripts::Infrastructure {

DeviceIdSupplier::DeviceIdSupplier() : DeviceIdSupplier(Engine::DeviceUniqueIdentifier()) {}

DeviceIdSupplier::DeviceIdSupplier(std::string_view deviceIdentifier) : deviceId_(DeviceUserId(deviceIdentifier)) {}

DefaultAdDeviceIdentifierSupplier::DefaultAdDeviceIdentifierSupplier()
    : deviceIdentifier_(Engine::DeviceUniqueIdentifier()) {}

namespace detail {

MainThreadCache::MainThreadCache(std::function<std::string()> compute, MainThreadQueuePtr mainThread)
    : state_(std::make_shared<State>()), mainThread_(std::move(mainThread)) {
    // Called before the move below takes the function away.
    state_->value = compute();
    state_->compute = std::move(compute);
}

std::string MainThreadCache::Read() {
    // Of ten reads made before the refresh runs, the first finds false and posts; the other nine
    // find true and skip.
    if (!state_->refreshPending.exchange(true)) {
        // The weak pointer lets a refresh still queued after the cache is gone do nothing.
        mainThread_->Post([weak = std::weak_ptr<State>(state_)] {
            auto state = weak.lock();
            if (!state) return;
            // Cleared before computing, so a read made meanwhile posts another refresh, and a
            // compute that throws does not block later ones.
            state->refreshPending = false;
            // Computed outside the lock, so a slow supplier does not hold up readers.
            std::string fresh = state->compute();
            std::lock_guard lock(state->mutex);
            state->value.swap(fresh);
        });
    }
    std::lock_guard lock(state_->mutex);
    return state_->value;
}

}  // namespace detail

SafeThreadUserIdSupplier::SafeThreadUserIdSupplier(std::shared_ptr<Domain::AdUserIdSupplier> inner,
                                                   MainThreadQueuePtr mainThread)
    : cache_([inner = std::move(inner)] { return inner->Execute(); }, std::move(mainThread)) {}

NormalizerUserIdSupplier::NormalizerUserIdSupplier(
    std::shared_ptr<Domain::AdUserIdSupplier> idSupplier,
    std::shared_ptr<Domain::AdDeviceIdentifierSupplier> adDeviceIdentifierSupplier, MainThreadQueuePtr mainThread)
    : cache_(
          [idSupplier = std::move(idSupplier), deviceIdentifier = std::move(adDeviceIdentifierSupplier)] {
              return NormalizedUserId(idSupplier->Execute(), deviceIdentifier->Execute());
          },
          std::move(mainThread)) {}

}  // namespace Korvane::Zupo::Scripts::Infrastructure
