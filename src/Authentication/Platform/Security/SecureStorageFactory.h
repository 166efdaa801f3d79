#pragma once

#include <memory>
#include <string>

#include "Authentication/Platform/Security/ISecureStorage.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Platform/Error.h"

namespace Korvane::Platform::Security::SecureStorageFactory {

// Kept for the platforms without a protected store; nothing raises it, since the desktop has one of its own.
class NotOnMobileException final : public Korvane::Error {
public:
    NotOnMobileException() : Korvane::Error("Secure storage is only available on mobile platforms.") {}
    std::string_view TypeName() const override { return "NotOnMobileException"; }
};

// A new secure storage of the running platform: the keystore library's on Android, the keychain's on iOS, and
// the secure store file of the data directory on the desktop.
std::shared_ptr<ISecureStorage> Get();
std::shared_ptr<ISecureStorage> Get(Generic::BuildPlatform platform);

}  // namespace Korvane::Platform::Security::SecureStorageFactory
