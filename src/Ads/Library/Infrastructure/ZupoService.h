#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Ads/Library/AdsService.h"
#include "Ads/Library/Domain/AdSpace.h"
#include "Ads/Library/Domain/AdSpaceProvider.h"

namespace Korvane::Zupo::Scripts::Infrastructure {

// The library's one service: one ad space per configured space, built by the platform's provider, every
// operation addressed by the space's name. "Enabled" is the configuration's enabler asked at each call.
class ZupoService final : public AdsService {
public:
    using ProviderFactory = std::function<std::shared_ptr<Domain::AdSpaceProvider>()>;

    // The process's service, made on first use with the platform's provider.
    static std::shared_ptr<ZupoService> GetInstance();
    // A service whose initialisation builds its provider with `buildProvider`.
    explicit ZupoService(ProviderFactory buildProvider = &AdSpaceProviderFactoryBuild);

    // Meant to run once: replaces the spaces and the provider. A repeated space name keeps the first space.
    Rx::Observable<Rx::Unit> Initialize(const std::shared_ptr<Config::AdsConfig>& adsConfig) override;
    void Load(const std::string& spaceId,
              const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) override;
    void Hide(const std::string& spaceId) override;
    bool IsAvailable(const std::string& spaceId) override;
    Rx::Observable<bool> Show(const std::string& spaceId,
                              const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) override;
    Rx::Observable<Domain::AdSpaceEvent> OnEvent(const std::string& spaceId) override;

private:
    static std::shared_ptr<Domain::AdSpaceProvider> AdSpaceProviderFactoryBuild();
    // The space when it exists (and, for the enabled form, its type is enabled now).
    std::shared_ptr<Domain::AdSpace> Find(const std::string& spaceId) const;
    std::shared_ptr<Domain::AdSpace> FindEnabled(const std::string& spaceId) const;

    ProviderFactory buildProvider_;
    Rx::Subject<Rx::Unit> initialized_;
    std::shared_ptr<Domain::AdSpaceEnabler> spaceEnabler_;
    std::shared_ptr<Domain::AdSpaceProvider> provider_;
    std::map<std::string, std::shared_ptr<Domain::AdSpace>, std::less<>> spaces_;
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure
