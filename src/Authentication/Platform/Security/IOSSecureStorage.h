#pragma once

#include "Authentication/Platform/Security/ISecureStorage.h"

namespace Korvane::Platform::Security {

// Over the iOS keychain plug-in; Get answers as the keychain does (absent for a key that holds nothing).
class IOSSecureStorage final : public ISecureStorage {
public:
    Maybe<std::string> Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;
};

}  // namespace Korvane::Platform::Security
