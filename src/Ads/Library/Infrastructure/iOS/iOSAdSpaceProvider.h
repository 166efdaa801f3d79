#pragma once

#include <memory>
#include <string>

#include "Ads/Library/Domain/AdSpaceProvider.h"
#include "Ads/Library/Domain/AdTracker.h"
#include "Ads/Library/Domain/Suppliers.h"
#include "Platform/Native/AdsIosLibrary.h"

namespace Korvane::Zupo::Scripts::Infrastructure::iOS {

// The ad spaces of the maker's iOS advertising library, reached through the functions it exports. Its callbacks
// are plain functions, so what they need is kept class-wide (under one lock: the library calls them on threads of
// its own). Every call into the library is made on the main thread.
class iOSAdSpaceProvider final : public Domain::AdSpaceProvider {
public:
    void Initialize(const std::shared_ptr<Config::AdsConfig>& adsConfig,
                    std::shared_ptr<Domain::InitializationCallback> initializationCallback) override;
    std::shared_ptr<Domain::AdSpace> Provide(const Config::AdSpaceConfig& adSpaceConfig) override;

    // ---- the callbacks, on the library's threads --------------------------------------------------------
    static void Track(const char* name, const char* jsonProperties);
    static void BypassTrack(const char* name, const char* jsonProperties);
    static void SetUserProperties(const char* jsonProperties);
    // Sets the toggles under their lock; the completion is posted to the main thread.
    static void InitializeWithCallback(const char* jsonToggles);
    // Each answer stays valid until the same callback is called again on the same thread.
    static const char* SupplyUserId();
    static const char* SupplyNormalizeUserId();
    static const char* SupplyHost();
    // The tags joined with "|".
    static const char* SupplyTags();
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure::iOS
