#pragma once

#include <memory>

#include "Foundation/Utilities/Configuration.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Shell/Composition/EngineInfrastructure.h"
#include "Support/InMemorySecureStorage.h"

namespace Korvane::Tallorin::Shell::Testing {

// The registry's class-wide services are built once for the whole test program: on stores in memory and with
// analytics keys, so that the events reach the product-analytics SDK's record. Every suite that builds a registry
// calls this first, whichever runs first.
inline void UseClassWideTestServices() {
    Configuration::SetSecrets({.AppsFlyerKey = "",
                               .AmplitudeDevelopmentKey = "amplitude-development",
                               .AmplitudeProductionKey = "amplitude-production",
                               .AdsSpaceKey = ""});
    Composition::EngineInfrastructure::UseDeviceStores({std::make_shared<Storage::InMemoryPreferences>(),
                                                        std::make_shared<Korvane::Testing::InMemorySecureStorage>()});
    Composition::EngineInfrastructure::MetricsService();
}

}  // namespace Korvane::Tallorin::Shell::Testing
