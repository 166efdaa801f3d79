/*
 * Passes each storage call to the device's keychain object, which is asked for again on every
 * call, so the class has no fields and needs no set-up.
 */
#include "Authentication/Platform/Security/IOSSecureStorage.h"

#include "Platform/Native/Keychain.h"

namespace Korvane::Platform::Security {

Maybe<std::string> IOSSecureStorage::Get(const std::string& key) {
    return Native::Ios::Keychain::Device().GetValue(key);
}

void IOSSecureStorage::Set(const std::string& key, const std::string& value) {
    Native::Ios::Keychain::Device().SetValue(key, value);
}

void IOSSecureStorage::Delete(const std::string& key) {
    Native::Ios::Keychain::Device().DeleteValue(key);
}

}  // namespace Korvane::Platform::Security
