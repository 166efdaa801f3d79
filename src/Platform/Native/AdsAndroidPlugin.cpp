#include "Platform/Native/AdsAndroidPlugin.h"

#include <future>

namespace Korvane::Native::AdsAndroid {
namespace {

constexpr std::int64_t ActivityHandle = 1;

bool IsProvide(std::string_view method) {
    return method == "provideBanner" || method == "provideInterstitial" || method == "provideRewardedVideo";
}

const std::string* TextAt(const std::vector<JavaValue>& arguments, std::size_t index) {
    return index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
}

}  // namespace

Plugin& Plugin::Device() {
    static Plugin plugin;
    return plugin;
}

JavaObject Plugin::CurrentActivity() const {
    return {ActivityHandle, ActivityClass};
}

JavaValue Plugin::CallStatic(const std::string& className, const std::string& method,
                             std::vector<JavaValue> arguments) {
    std::lock_guard lock(mutex_);
    calls_.push_back({className, 0, method, std::move(arguments)});
    return Answer(calls_.back());
}

JavaValue Plugin::Call(const JavaObject& object, const std::string& method, std::vector<JavaValue> arguments) {
    std::lock_guard lock(mutex_);
    calls_.push_back({object.ClassName, object.Handle, method, std::move(arguments)});
    return Answer(calls_.back());
}

JavaValue Plugin::Answer(const JavaCall& call) {
    if (call.Object == 0 && call.ClassName != AdapterClass) {
        throw JavaException("java.lang.ClassNotFoundException: " + call.ClassName);
    }
    if (failing_.count(call.Method) != 0) throw JavaException("java.lang.RuntimeException: " + call.Method);
    if (call.Object == 0) {
        if (call.Method == "initialize") return nullptr;
        if (IsProvide(call.Method)) {
            const std::string* name = TextAt(call.Arguments, 0);
            if (!name) throw JavaException("java.lang.IllegalArgumentException: " + call.Method);
            JavaObject space = NewObject(SpaceClass);
            spaces_.insert_or_assign(*name, space);
            spaceNames_.emplace(space.Handle, *name);
            return space;
        }
    } else if (call.ClassName == SpaceClass && spaceNames_.count(call.Object) != 0) {
        if (call.Method == "isAvailable") {
            auto it = available_.find(spaceNames_.at(call.Object));
            return it != available_.end() && it->second;
        }
        if (call.Method == "onEvent" || call.Method == "load" || call.Method == "show") {
            if (call.Arguments.size() != 1) throw JavaException("java.lang.NoSuchMethodError: " + call.Method);
            return nullptr;
        }
        if (call.Method == "hide" && call.Arguments.empty()) return nullptr;
    } else if (call.ClassName == EventClass && call.Method == "getName" && eventNames_.count(call.Object) != 0) {
        return eventNames_.at(call.Object);
    }
    throw JavaException("java.lang.NoSuchMethodError: " + call.ClassName + "." + call.Method);
}

JavaObject Plugin::NewObject(const std::string& className) {
    return {nextHandle_++, className};
}

std::vector<JavaCall> Plugin::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<JavaCall> Plugin::CallsOf(std::string_view method) const {
    std::lock_guard lock(mutex_);
    std::vector<JavaCall> found;
    for (const auto& call : calls_) {
        if (call.Method == method) found.push_back(call);
    }
    return found;
}

void Plugin::SetAvailable(const std::string& space, bool available) {
    std::lock_guard lock(mutex_);
    available_.insert_or_assign(space, available);
}

void Plugin::SetFailing(const std::string& method, bool failing) {
    std::lock_guard lock(mutex_);
    failing ? (void)failing_.insert(method) : (void)failing_.erase(method);
}

JavaObject Plugin::SpaceObject(const std::string& space) const {
    std::lock_guard lock(mutex_);
    auto it = spaces_.find(space);
    return it == spaces_.end() ? JavaObject{} : it->second;
}

std::shared_ptr<JavaProxy> Plugin::EventsProxyOf(const std::string& space) const {
    std::lock_guard lock(mutex_);
    auto object = spaces_.find(space);
    if (object == spaces_.end()) return nullptr;
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->Object == object->second.Handle && it->Method == "onEvent" && it->Arguments.size() == 1) {
            if (auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&it->Arguments[0])) return *proxy;
        }
    }
    return nullptr;
}

void Plugin::SendEvent(const std::string& space, const std::string& eventName) {
    thread_.Post([this, space, eventName] {
        auto proxy = EventsProxyOf(space);
        if (!proxy) {
            std::lock_guard lock(mutex_);
            callbackFailures_.push_back("no events callback for " + space);
            return;
        }
        JavaObject event;
        {
            std::lock_guard lock(mutex_);
            event = NewObject(EventClass);
            eventNames_.emplace(event.Handle, eventName);
        }
        try {
            proxy->Invoke("onEvent", {event});
        } catch (const std::exception& e) {
            std::lock_guard lock(mutex_);
            callbackFailures_.push_back(e.what());
        }
    });
}

void Plugin::ReportInitialized(const std::string& togglesJson) {
    thread_.Post([this, togglesJson] {
        auto initialize = CallsOf("initialize");
        std::shared_ptr<JavaProxy> callback;
        if (!initialize.empty() && initialize.back().Arguments.size() == 12) {
            if (auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&initialize.back().Arguments[11])) {
                callback = *proxy;
            }
        }
        try {
            if (!callback) throw JavaException("no initialisation callback");
            callback->Invoke("initialized", {togglesJson});
        } catch (const std::exception& e) {
            std::lock_guard lock(mutex_);
            callbackFailures_.push_back(e.what());
        }
    });
}

JavaValue Plugin::CallBack(const std::shared_ptr<JavaProxy>& proxy, const std::string& method,
                           std::vector<JavaValue> arguments) {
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

std::vector<std::string> Plugin::CallbackFailures() const {
    std::lock_guard lock(mutex_);
    return callbackFailures_;
}

void Plugin::Reset() {
    thread_.Flush();
    std::lock_guard lock(mutex_);
    calls_.clear();
    available_.clear();
    failing_.clear();
    spaces_.clear();
    spaceNames_.clear();
    eventNames_.clear();
    callbackFailures_.clear();
}

}  // namespace Korvane::Native::AdsAndroid
