/*
 * Plays a Java key-value class for JavaVm. Construct checks the activity and notes the object's
 * id; Call then serves objects whose id is noted, all of them over one map of texts. One mutex
 * guards the map, the ids and the scripted failures.
 */
#include "Platform/Native/SecureStoragePlugin.h"

#include "Platform/Native/ScriptedText.h"

namespace Korvane::Native::Android {

std::shared_ptr<SecureStoragePlugin> SecureStoragePlugin::Device() {
    // Null when the script found under ClassName is not a SecureStoragePlugin.
    return std::dynamic_pointer_cast<SecureStoragePlugin>(JavaVm::Device().Script(ClassName));
}

std::map<std::string, std::string> SecureStoragePlugin::Stored() const {
    std::lock_guard lock(mutex_);
    return stored_;
}

void SecureStoragePlugin::Fail(const std::string& method, std::string message) {
    std::lock_guard lock(mutex_);
    failures_[method] = std::move(message);
}

void SecureStoragePlugin::Construct(JavaObject& object, const std::vector<JavaValue>& arguments) {
    ExpectArguments(object.ClassName(), "<init>", arguments, {JavaType::Object});
    ExpectCurrentActivity(object.ClassName(), arguments[0]);
    std::lock_guard lock(mutex_);
    objects_.insert(object.Id());
}

JavaValue SecureStoragePlugin::Call(JavaObject& object, const std::string& method,
                                    const std::vector<JavaValue>& arguments) {
    using T = JavaType;
    std::lock_guard lock(mutex_);
    const bool known = objects_.count(object.Id()) != 0;
    if (known && (method == "get" || method == "set" || method == "delete")) {
        if (method == "set") {
            ExpectArguments(object.ClassName(), method, arguments, {T::String, T::String});
        } else {
            ExpectArguments(object.ClassName(), method, arguments, {T::String});
        }
        // A scripted failure comes after the type check but before the key is read, so it wins
        // over a null key and leaves the store unchanged.
        auto failure = failures_.find(method);
        if (failure != failures_.end()) throw JavaException("java.security.KeyStoreException", failure->second);
        const auto* key = std::get_if<std::string>(&arguments[0]);
        if (!key) throw JavaException("java.lang.NullPointerException", method + " takes a key");
        if (method == "get") {
            auto found = stored_.find(*key);
            if (found == stored_.end()) return javaNull;
            return found->second;
        }
        if (method == "delete") {
            // Deleting a key that is not stored changes nothing and gives the same null.
            stored_.erase(*key);
            return javaNull;
        }
        const auto* value = std::get_if<std::string>(&arguments[1]);
        if (!value) throw JavaException("java.lang.NullPointerException", "set takes a value");
        stored_[*key] = *value;
        return true;
    }
    // An object that Construct did not note ends up here even for get, set and delete, as does any
    // other method name.
    return JavaClassScript::Call(object, method, arguments);
}

}  // namespace Korvane::Native::Android
