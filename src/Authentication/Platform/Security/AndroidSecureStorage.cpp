/*
 * Forwards each storage call, by Java method name, to one Java object that is created in the
 * constructor and kept for the adapter's lifetime.
 */
#include "Authentication/Platform/Security/AndroidSecureStorage.h"

#include "Platform/Native/SecureStoragePlugin.h"

namespace Korvane::Platform::Security {

using Native::Android::JavaObject;
using Native::Android::JavaVm;

AndroidSecureStorage::AndroidSecureStorage()
    : storage_(JavaObject::New(Native::Android::SecureStoragePlugin::ClassName, {JavaVm::Device().CurrentActivity()})) {
}

Maybe<std::string> AndroidSecureStorage::Get(const std::string& key) {
    return storage_->Call<Maybe<std::string>>("get", {key});
}

void AndroidSecureStorage::Set(const std::string& key, const std::string& value) {
    storage_->Call("set", {key, value});
}

void AndroidSecureStorage::Delete(const std::string& key) {
    storage_->Call("delete", {key});
}

}  // namespace Korvane::Platform::Security
