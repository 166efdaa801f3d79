#pragma once

#include <memory>
#include <string>

#include "Ads/Library/Domain/AdSpace.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Config {
class AdsConfig;
class AdSpaceConfig;
}  // namespace Korvane::Zupo::Scripts::Infrastructure::Config

namespace Korvane::Zupo::Scripts::Domain {

// Told once that the native library is initialised.
class InitializationCallback {
public:
    virtual ~InitializationCallback() = default;
    virtual void complete() = 0;
};

// The library's version text.
class GetPackageVersion {
public:
    virtual ~GetPackageVersion() = default;
    virtual std::string Execute() = 0;
};

// The ad spaces of one platform.
class AdSpaceProvider {
public:
    virtual ~AdSpaceProvider() = default;
    virtual void Initialize(const std::shared_ptr<Infrastructure::Config::AdsConfig>& adsConfig,
                            std::shared_ptr<InitializationCallback> initializationCallback) = 0;
    virtual std::shared_ptr<AdSpace> Provide(const Infrastructure::Config::AdSpaceConfig& adSpaceConfig) = 0;
};

}  // namespace Korvane::Zupo::Scripts::Domain
