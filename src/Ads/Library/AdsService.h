#pragma once

#include <memory>
#include <string>

#include "Ads/Library/Domain/AdSpaceEvent.h"
#include "Ads/Library/Domain/Suppliers.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Config {
class AdsConfig;
}

namespace Korvane::Zupo::Scripts {

// The advertising library: ad spaces addressed by name. An unknown or disabled space never fails an operation:
// loads do nothing, shows answer false, event streams complete at once. Main thread only.
class AdsService {
public:
    virtual ~AdsService() = default;
    // Completes, without a value, once the native library reports that it is initialised.
    virtual Rx::Observable<Rx::Unit> Initialize(
        const std::shared_ptr<Infrastructure::Config::AdsConfig>& adsConfig) = 0;
    virtual void Load(const std::string& spaceId,
                      const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) = 0;
    // Reaches the space whether it is enabled or not.
    virtual void Hide(const std::string& spaceId) = 0;
    virtual bool IsAvailable(const std::string& spaceId) = 0;
    // A banner: its availability when Show was called, the banner shown at each subscription. A full-screen space:
    // shown at each subscription, true exactly when the first FailedShow, Canceled or Completed after it is
    // Completed.
    virtual Rx::Observable<bool> Show(
        const std::string& spaceId,
        const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) = 0;
    virtual Rx::Observable<Domain::AdSpaceEvent> OnEvent(const std::string& spaceId) = 0;
};

}  // namespace Korvane::Zupo::Scripts
