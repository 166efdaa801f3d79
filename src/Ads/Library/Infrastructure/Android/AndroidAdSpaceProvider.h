#pragma once

#include <memory>
#include <vector>

#include "Ads/Library/Domain/AdSpaceProvider.h"
#include "Platform/Native/AndroidBridge.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Android {

// The ad spaces of the maker's Android advertising plug-in, reached through the engine's Android bridge.
// Every call into Java is made on the main thread.
class AndroidAdSpaceProvider final : public Domain::AdSpaceProvider {
public:
    // "initialize" on the adapter class with the twelve arguments, the proxies built in that order.
    void Initialize(const std::shared_ptr<Config::AdsConfig>& adsConfig,
                    std::shared_ptr<Domain::InitializationCallback> callback) override;
    std::shared_ptr<Domain::AdSpace> Provide(const Config::AdSpaceConfig& adSpaceConfig) override;

private:
    // Held as long as the provider, as the Java side holds them.
    std::vector<Native::Android::JavaProxyPtr> proxies_;
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Android
