/*
 * Picks the ad space provider, and the matching platform value, for the running build through the
 * same platform chooser.
 */
#include "Ads/Library/Infrastructure/AdSpaceProviderFactory.h"

#include "Ads/Library/Infrastructure/Android/AndroidAdSpaceProvider.h"
#include "Ads/Library/Infrastructure/Engine/EngineAdSpaceProvider.h"
#include "Ads/Library/Infrastructure/iOS/iOSAdSpaceProvider.h"
#include "Foundation/Utilities/FeatureToggles.h"

namespace Korvane::Zupo::Scripts::Infrastructure {

std::shared_ptr<Domain::AdSpaceProvider> AdSpaceProviderFactory::Build() {
    using Provider = std::shared_ptr<Domain::AdSpaceProvider>;
    // The choices go in as editor, iOS, Android, which is not the order of PlatformType. The
    // explicit return type gives the three lambdas one common type, and each call to Build makes a
    // new provider.
    return Generic::FeatureToggles::ChooseForPlatform(
        []() -> Provider { return std::make_shared<Engine::EngineAdSpaceProvider>(); },
        []() -> Provider { return std::make_shared<iOS::iOSAdSpaceProvider>(); },
        []() -> Provider { return std::make_shared<Android::AndroidAdSpaceProvider>(); });
}

PlatformType AdSpaceProviderFactory::GetCurrentPlatform() {
    return Generic::FeatureToggles::ChooseForPlatform(
        [] { return PlatformType::EDITOR; }, [] { return PlatformType::IOS; }, [] { return PlatformType::ANDROID; });
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure
