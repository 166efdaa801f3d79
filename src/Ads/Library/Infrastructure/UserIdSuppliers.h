#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "Ads/Library/Domain/Suppliers.h"
#include "Ads/Library/Infrastructure/MainThread.h"

namespace Korvane::Zupo::Scripts::Infrastructure {

// The default user id: the id hash of the device's unique identifier, as a non-negative decimal (but
// -2147483648 stays negative). Fixed when constructed.
class DeviceIdSupplier final : public Domain::AdUserIdSupplier {
public:
    DeviceIdSupplier();  // the engine's device identifier
    explicit DeviceIdSupplier(std::string_view deviceIdentifier);
    std::string Execute() override { return deviceId_; }

private:
    std::string deviceId_;
};

// The engine's device unique identifier, as read when constructed.
class DefaultAdDeviceIdentifierSupplier final : public Domain::AdDeviceIdentifierSupplier {
public:
    DefaultAdDeviceIdentifierSupplier();
    std::string Execute() override { return deviceIdentifier_; }

private:
    std::string deviceIdentifier_;
};

namespace detail {
// A text kept for readers on any thread and refreshed on the main thread alone: a read posts one refresh (none
// while one is still pending) and returns the kept text at once, so a reader sees the value of the last refresh
// that ran, whole. Made on the main thread.
class MainThreadCache {
public:
    MainThreadCache(std::function<std::string()> compute, MainThreadQueuePtr mainThread);
    std::string Read();

private:
    struct State {
        std::function<std::string()> compute;
        std::mutex mutex;
        std::string value;
        std::atomic<bool> refreshPending{false};
    };
    std::shared_ptr<State> state_;
    MainThreadQueuePtr mainThread_;
};
}  // namespace detail

// The inner supplier's id, answered from a main-thread cache so that native threads may ask at any time.
class SafeThreadUserIdSupplier final : public Domain::AdUserIdSupplier {
public:
    // Built on the main thread; reads the first id now.
    explicit SafeThreadUserIdSupplier(std::shared_ptr<Domain::AdUserIdSupplier> inner,
                                      MainThreadQueuePtr mainThread = CurrentMainThread());
    std::string Execute() override { return cache_.Read(); }

private:
    detail::MainThreadCache cache_;
};

// The inner supplier's id in the numeric form the native libraries want (see NormalizedUserId), answered from a
// main-thread cache as SafeThreadUserIdSupplier answers.
class NormalizerUserIdSupplier final : public Domain::AdUserIdSupplier {
public:
    NormalizerUserIdSupplier(std::shared_ptr<Domain::AdUserIdSupplier> idSupplier,
                             std::shared_ptr<Domain::AdDeviceIdentifierSupplier> adDeviceIdentifierSupplier,
                             MainThreadQueuePtr mainThread = CurrentMainThread());
    std::string Execute() override { return cache_.Read(); }

private:
    detail::MainThreadCache cache_;
};

// One fixed UUID text.
class UserIdSupplier final : public Domain::AdUserIdSupplier {
public:
    std::string Execute() override { return "5b0f8d2e-3c41-4a7e-9d6b-2f1e8c7a9b30"; }
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure
