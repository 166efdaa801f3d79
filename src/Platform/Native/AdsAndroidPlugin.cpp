/*
 * Plays the Java side of an ad adapter: static and instance calls are answered from tables that
 * the Set methods and earlier calls fill. A provide call creates a space object and files it by
 * name and by object id; onEvent stores a callback under that id, and SendEvent goes from name to
 * object to callback to deliver an event. Callbacks run in tasks posted to thread_, and mutex_,
 * which guards the tables, is not held meanwhile. Unrecognised calls go to JavaClassScript.
 */
#include "Platform/Native/AdsAndroidPlugin.h"

#include <future>

namespace Korvane::Native::Android {

// Null when the script registered for AdapterClass is not an AdsAndroidPlugin.
std::shared_ptr<AdsAndroidPlugin> AdsAndroidPlugin::Device() {
    return std::dynamic_pointer_cast<AdsAndroidPlugin>(JavaVm::Device().Script(AdapterClass));
}

void AdsAndroidPlugin::SetAvailable(const std::string& space, bool available) {
    std::lock_guard lock(mutex_);
    available_.insert_or_assign(space, available);
}

void AdsAndroidPlugin::SetFailing(const std::string& method, bool failing) {
    std::lock_guard lock(mutex_);
    // The casts to void give both branches one type, as insert and erase return different ones.
    // The method name alone is the key, so failing "load" fails it for every space.
    failing ? (void)failing_.insert(method) : (void)failing_.erase(method);
}

JavaObjectPtr AdsAndroidPlugin::SpaceObject(const std::string& space) const {
    std::lock_guard lock(mutex_);
    auto it = spaces_.find(space);
    return it == spaces_.end() ? nullptr : it->second;
}

JavaValue AdsAndroidPlugin::CallStatic(const std::string& className, const std::string& method,
                                       const std::vector<JavaValue>& arguments) {
    using T = JavaType;
    if (className != AdapterClass) return JavaClassScript::CallStatic(className, method, arguments);
    const bool banner = method == "provideBanner";
    const bool provide = banner || method == "provideInterstitial" || method == "provideRewardedVideo";
    if (method == "initialize") {
        ExpectArguments(className, method, arguments,
                        {T::Object, T::String, T::String, T::BoxedBoolean, T::String, T::String, T::Object, T::Object,
                         T::Object, T::Object, T::Object, T::Object});
    } else if (banner) {
        ExpectArguments(className, method, arguments, {T::String, T::String, T::String, T::String});
    } else if (provide) {
        ExpectArguments(className, method, arguments, {T::String, T::String, T::String});
    } else {
        return JavaClassScript::CallStatic(className, method, arguments);
    }
    {
        std::lock_guard lock(mutex_);
        if (failing_.count(method) != 0) throw JavaException("java.lang.RuntimeException", method);
        if (!provide) {
            // Index 11 is the last of the twelve arguments listed above. One that holds no proxy
            // clears the stored callback, and ReportInitialized then records a failure.
            const auto* callback = std::get_if<JavaProxyPtr>(&arguments[11]);
            initializationCallback_ = callback ? *callback : nullptr;
            return javaNull;
        }
    }
    const auto* name = std::get_if<std::string>(&arguments[0]);
    if (!name) throw JavaException("java.lang.IllegalArgumentException", method + " without a space name");
    // Created before the lock is taken, so the call into JavaVm runs without mutex_ held.
    auto space = JavaVm::Device().MakeObject(SpaceClass);
    std::lock_guard lock(mutex_);
    // Providing a name twice points it at the newer object, but the older id stays in spaceNames_.
    // Both objects still answer calls, while SendEvent looks only for the newer one's callback.
    spaces_.insert_or_assign(*name, space);
    spaceNames_.emplace(space->Id(), *name);
    return space;
}

JavaValue AdsAndroidPlugin::Call(JavaObject& object, const std::string& method,
                                 const std::vector<JavaValue>& arguments) {
    using T = JavaType;
    const std::string& className = object.ClassName();
    std::lock_guard lock(mutex_);
    // An object of this class that no provide call created is left to the base class.
    if (className == SpaceClass && spaceNames_.count(object.Id()) != 0) {
        if (method == "isAvailable" || method == "hide") {
            ExpectArguments(className, method, arguments, {});
        } else if (method == "onEvent" || method == "load" || method == "show") {
            ExpectArguments(className, method, arguments, {T::Object});
        } else {
            return JavaClassScript::Call(object, method, arguments);
        }
        if (failing_.count(method) != 0) throw JavaException("java.lang.RuntimeException", method);
        if (method == "isAvailable") {
            auto it = available_.find(spaceNames_.at(object.Id()));
            // A space that SetAvailable never named counts as unavailable.
            return it != available_.end() && it->second;
        }
        if (method == "onEvent") {
            const auto* callback = std::get_if<JavaProxyPtr>(&arguments[0]);
            eventsCallbacks_.insert_or_assign(object.Id(), callback ? *callback : nullptr);
        }
        return javaNull;
    }
    if (className == EventClass && method == "getName" && eventNames_.count(object.Id()) != 0) {
        ExpectArguments(className, method, arguments, {});
        if (failing_.count(method) != 0) throw JavaException("java.lang.RuntimeException", method);
        return eventNames_.at(object.Id());
    }
    return JavaClassScript::Call(object, method, arguments);
}

void AdsAndroidPlugin::Fail(std::string failure) {
    std::lock_guard lock(mutex_);
    callbackFailures_.push_back(std::move(failure));
}

void AdsAndroidPlugin::SendEvent(const std::string& space, const std::string& eventName) {
    thread_.Post([this, space, eventName] {
        JavaProxyPtr callback;
        {
            // The lock covers the look-up only: Fail takes mutex_ itself, and a callback may call
            // getName or load, which need it too.
            std::lock_guard lock(mutex_);
            auto object = spaces_.find(space);
            if (object != spaces_.end()) {
                auto found = eventsCallbacks_.find(object->second->Id());
                if (found != eventsCallbacks_.end()) callback = found->second;
            }
        }
        if (!callback) return Fail("no events callback for " + space);
        auto event = JavaVm::Device().MakeObject(EventClass);
        {
            // Filed before the callback runs, so that getName on the event finds its name.
            std::lock_guard lock(mutex_);
            eventNames_.emplace(event->Id(), eventName);
        }
        try {
            callback->Invoke("onEvent", {event});
        } catch (const std::exception& e) {
            Fail(e.what());
        }
    });
}

void AdsAndroidPlugin::ReportInitialized(const std::string& togglesJson) {
    thread_.Post([this, togglesJson] {
        JavaProxyPtr callback;
        {
            std::lock_guard lock(mutex_);
            callback = initializationCallback_;
        }
        if (!callback) return Fail("no initialisation callback");
        try {
            callback->Invoke("initialized", {togglesJson});
        } catch (const std::exception& e) {
            Fail(e.what());
        }
    });
}

JavaValue AdsAndroidPlugin::CallBack(const JavaProxyPtr& proxy, const std::string& method,
                                     std::vector<JavaValue> arguments) {
    // The task may capture locals by reference because get() blocks until the promise is set. An
    // exception from the proxy is rethrown to the caller by get() and is not added to the failure
    // list.
    std::promise<JavaValue> answer;
    auto future = answer.get_future();
    thread_.Post([&] {
        try {
            answer.set_value(proxy->Invoke(method, arguments));
        } catch (...) {
            answer.set_exception(std::current_exception());
        }
    });
    return future.get();
}

std::vector<std::string> AdsAndroidPlugin::CallbackFailures() const {
    std::lock_guard lock(mutex_);
    return callbackFailures_;
}

}  // namespace Korvane::Native::Android
