/*
 * Chooses the secure storage for a platform and returns a newly made object on every call. The
 * form without arguments passes the build's own platform to the other, which can also be called
 * with a chosen one.
 */
#include "Authentication/Platform/Security/SecureStorageFactory.h"

#include "Authentication/Platform/Security/AndroidSecureStorage.h"
#include "Authentication/Platform/Security/FileSecureStorage.h"
#include "Authentication/Platform/Security/IOSSecureStorage.h"
#include "Platform/Storage/DataDirectory.h"

namespace Korvane::Platform::Security::SecureStorageFactory {

std::shared_ptr<ISecureStorage> Get() {
    return Get(Generic::kBuildPlatform);
}

std::shared_ptr<ISecureStorage> Get(Generic::BuildPlatform platform) {
    switch (platform) {
        case Generic::BuildPlatform::Android:
            return std::make_shared<AndroidSecureStorage>();
        case Generic::BuildPlatform::IPhonePlayer:
            return std::make_shared<IOSSecureStorage>();
        case Generic::BuildPlatform::Editor:
            break;
    }
    // Standing after the switch, this also serves a value that matches no case, so every path
    // returns a store.
    return std::make_shared<FileSecureStorage>(Storage::DataDirectory());
}

}  // namespace Korvane::Platform::Security::SecureStorageFactory
