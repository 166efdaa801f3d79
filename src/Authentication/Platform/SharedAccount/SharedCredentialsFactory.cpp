/*
 * Picks the shared-account source for a platform; the shorter form adds the build's own platform
 * and hands over to the longer one.
 */
#include "Authentication/Platform/SharedAccount/SharedCredentialsFactory.h"

#include "Authentication/Platform/SharedAccount/AndroidSharedCredentials.h"
#include "Authentication/Platform/SharedAccount/EmptySharedCredentials.h"

namespace Korvane::Credentials::SharedCredentialsFactory {

std::shared_ptr<SharedCredentials> Create(std::string_view iOSServiceName, std::string_view iOSAccessGroup) {
    return Create(iOSServiceName, iOSAccessGroup, Generic::kBuildPlatform);
}

// The service name and access group stay unnamed because neither branch reads them, so their
// values cannot change the result.
std::shared_ptr<SharedCredentials> Create(std::string_view, std::string_view, Generic::BuildPlatform platform) {
    if (platform == Generic::BuildPlatform::Android) return std::make_shared<AndroidSharedCredentials>();
    return std::make_shared<EmptySharedCredentials>();
}

}  // namespace Korvane::Credentials::SharedCredentialsFactory
