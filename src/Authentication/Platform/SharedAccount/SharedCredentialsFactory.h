#pragma once

#include <memory>
#include <string_view>

#include "Authentication/Platform/SharedAccount/SharedCredentials.h"
#include "Foundation/Utilities/FeatureToggles.h"

namespace Korvane::Credentials::SharedCredentialsFactory {

// The shared account of the running platform: the maker's Android library on Android (the iOS keychain service
// and access group are not used there); no shared account elsewhere.
std::shared_ptr<SharedCredentials> Create(std::string_view iOSServiceName, std::string_view iOSAccessGroup);
std::shared_ptr<SharedCredentials> Create(std::string_view iOSServiceName, std::string_view iOSAccessGroup,
                                          Generic::BuildPlatform platform);

}  // namespace Korvane::Credentials::SharedCredentialsFactory
