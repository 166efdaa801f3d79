/*
 * Reaches the Java library's static methods by name, with a class handle opened for each call and
 * nothing held between calls. The current activity is looked up each time too, so a replaced one
 * is not reused.
 */
#include "Authentication/Platform/SharedAccount/AndroidNativeSharedStorage.h"

#include "Platform/Native/AndroidBridge.h"
#include "Platform/Native/SharedAccountPlugin.h"

namespace Korvane::Storage::AndroidNativeSharedStorage {

using Native::Android::JavaClass;
using Native::Android::JavaVm;
using Native::Android::SharedAccountPlugin;

Maybe<std::string> LoadEmail() {
    JavaClass manager(SharedAccountPlugin::ClassName);
    return manager.CallStatic<Maybe<std::string>>("getMail", {JavaVm::Device().CurrentActivity()});
}

Maybe<std::string> Load(const std::string& key) {
    JavaClass manager(SharedAccountPlugin::ClassName);
    // The compiler cannot check the method's name or the argument order against the Java side.
    return manager.CallStatic<Maybe<std::string>>("load", {JavaVm::Device().CurrentActivity(), key});
}

void Save(const std::string& key, const std::string& value) {
    JavaClass manager(SharedAccountPlugin::ClassName);
    manager.CallStatic("save", {JavaVm::Device().CurrentActivity(), key, value});
}

}  // namespace Korvane::Storage::AndroidNativeSharedStorage
