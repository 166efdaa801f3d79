#pragma once

#include <memory>
#include <string>

#include "Authentication/Platform/Security/ISecureStorage.h"
#include "Foundation/Utilities/FeatureToggles.h"

namespace Korvane::Utils::UniqueId {

// The text by which the backend knows this installation. On Android, the device's Android id when the device
// reports a usable one; otherwise, and on every other platform, an id generated once and kept in secure storage
// under "InstallationId": 32 lower-case hexadecimal digits of a random GUID. Nothing is cached: every call asks
// again, and a failing device or storage call raises its error to the caller.
class UniqueIdProvider {
public:
    static constexpr const char* InstallationIdKey = "InstallationId";
    // The id that many Android devices of one early release all report.
    static constexpr const char* SharedAndroidId = "9774d56d682e549c";

    // Secure storage from SecureStorageFactory::Get, on the running platform.
    UniqueIdProvider();
    UniqueIdProvider(std::shared_ptr<Platform::Security::ISecureStorage> storage, Generic::BuildPlatform platform);

    std::string Get();
    // The generated id: made and stored when the stored one is missing or empty, then read back.
    std::string GetDefaultUniqueId();

    // A new random GUID as 32 lower-case hexadecimal digits.
    static std::string NewId();

private:
    Maybe<std::string> AndroidId() const;
    std::string StoreNewId();

    std::shared_ptr<Platform::Security::ISecureStorage> storage_;
    Generic::BuildPlatform platform_;
};

}  // namespace Korvane::Utils::UniqueId
