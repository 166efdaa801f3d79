/*
 * Plays a Java class of static methods for JavaVm. CallStatic picks a branch by method name,
 * checks the argument types and the activity, and only then locks mutex_ and uses the scripted
 * state. SetMail, Store and Fail prepare that state, and texts from Store and from a Java save
 * land in the same map.
 */
#include "Platform/Native/SharedAccountPlugin.h"

namespace Korvane::Native::Android {

std::shared_ptr<SharedAccountPlugin> SharedAccountPlugin::Device() {
    return std::dynamic_pointer_cast<SharedAccountPlugin>(JavaVm::Device().Script(ClassName));
}

void SharedAccountPlugin::SetMail(ScriptedText mail) {
    std::lock_guard lock(mutex_);
    mail_ = std::move(mail);
}

void SharedAccountPlugin::Store(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    stored_[key] = value;
}

void SharedAccountPlugin::Fail(const std::string& method, std::string message) {
    std::lock_guard lock(mutex_);
    failures_[method] = std::move(message);
}

std::map<std::string, std::string> SharedAccountPlugin::Stored() const {
    std::lock_guard lock(mutex_);
    return stored_;
}

// The caller must hold mutex_; this method reads failures_ without locking, and locking here would
// deadlock load and save.
void SharedAccountPlugin::ThrowIfFailing(const std::string& method) const {
    auto failure = failures_.find(method);
    if (failure != failures_.end()) throw JavaException("java.lang.RuntimeException", failure->second);
}

JavaValue SharedAccountPlugin::CallStatic(const std::string& className, const std::string& method,
                                          const std::vector<JavaValue>& arguments) {
    using T = JavaType;
    if (method == "getMail") {
        ExpectArguments(className, method, arguments, {T::Object});
        ExpectCurrentActivity(className, arguments[0]);
        std::lock_guard lock(mutex_);
        // Mail failures come from the ScriptedText itself, so an entry in failures_ under getMail
        // has no effect. The guard releases the mutex if Answer throws.
        return mail_.Answer();
    }
    if (method == "load") {
        ExpectArguments(className, method, arguments, {T::Object, T::String});
        ExpectCurrentActivity(className, arguments[0]);
        std::lock_guard lock(mutex_);
        ThrowIfFailing(method);
        const auto* key = std::get_if<std::string>(&arguments[1]);
        // A key that holds no text counts as not found and gives null, whereas save throws for it.
        auto found = key ? stored_.find(*key) : stored_.end();
        if (found == stored_.end()) return javaNull;
        return found->second;
    }
    if (method == "save") {
        ExpectArguments(className, method, arguments, {T::Object, T::String, T::String});
        ExpectCurrentActivity(className, arguments[0]);
        std::lock_guard lock(mutex_);
        ThrowIfFailing(method);
        const auto* key = std::get_if<std::string>(&arguments[1]);
        const auto* value = std::get_if<std::string>(&arguments[2]);
        // Checked before the map is touched, so a refused save leaves an earlier text under the
        // key as it was.
        if (!key || !value) throw JavaException("java.lang.NullPointerException", "save takes a key and a value");
        stored_[*key] = *value;
        return javaNull;
    }
    return JavaClassScript::CallStatic(className, method, arguments);
}

}  // namespace Korvane::Native::Android
