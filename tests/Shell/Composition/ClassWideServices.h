#pragma once

#include <memory>
#include <string>
#include <variant>

#include "Foundation/Utilities/Configuration.h"
#include "Platform/Native/ProductAnalyticsSdk.h"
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

// The analytics events of one name that reached the product-analytics SDK.
inline int SdkEvents(const std::string& name) {
    int count = 0;
    for (const auto& call : Native::ProductAnalyticsSdk::Instance().Calls()) {
        if (call.Method == "LogEvent" && !call.Arguments.empty() &&
            std::get_if<std::string>(&call.Arguments[0]) != nullptr &&
            std::get<std::string>(call.Arguments[0]) == name) {
            ++count;
        }
    }
    return count;
}

}  // namespace Korvane::Tallorin::Shell::Testing
