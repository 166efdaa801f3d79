/*
 * Adapts the unique-id library to the installation-id interface by forwarding each request to the
 * provider it holds.
 */
#pragma once

#include <memory>
#include <string>

#include "Authentication/Platform/UniqueId/UniqueIdProvider.h"
#include "Services/InstallationIdProvider.h"

namespace Korvane::Tallorin::Shell::Registry {

// The installation id of the device-side library, asked anew at every call.
class EngineInstallationIdProvider final : public Services::InstallationIdProvider {
public:
    // Makes a library provider of its own; the other constructor takes one that may be shared.
    EngineInstallationIdProvider() : provider_(std::make_shared<Utils::UniqueId::UniqueIdProvider>()) {}
    explicit EngineInstallationIdProvider(std::shared_ptr<Utils::UniqueId::UniqueIdProvider> provider)
        : provider_(std::move(provider)) {}

    std::string Get() override { return provider_->Get(); }

private:
    // Must not be null, since Get calls it without a check.
    std::shared_ptr<Utils::UniqueId::UniqueIdProvider> provider_;
};

}  // namespace Korvane::Tallorin::Shell::Registry
