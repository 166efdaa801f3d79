#pragma once

#include "Authentication/Platform/Security/ISecureStorage.h"
#include "Platform/Native/AndroidBridge.h"

namespace Korvane::Platform::Security {

// Over the Android keystore-backed key-value library: one object of its engine entry, made with the current
// activity. Get answers absent when the library answers null.
class AndroidSecureStorage final : public ISecureStorage {
public:
    AndroidSecureStorage();

    Maybe<std::string> Get(const std::string& key) override;
    // The library's boolean answer is not looked at.
    void Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;

private:
    Native::Android::JavaObjectPtr storage_;
};

}  // namespace Korvane::Platform::Security
