#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Error.h"
#include "Platform/Native/AdsNativeThread.h"

// The maker's Android advertising plug-in as the engine's Android bridge reaches it: static and instance Java
// calls with their arguments, and Java interface proxies that the plug-in calls back on a thread of its own.
// A scriptable stand-in that records every call; only the linkage to the Java VM is missing.
namespace Korvane::Native::AdsAndroid {

// What a Java call throws (the bridge's AndroidJavaException).
class JavaException final : public Korvane::Error {
public:
    explicit JavaException(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "JavaException"; }
};

class JavaProxy;

// A Java object held by the game: a handle into the plug-in's objects; handle 0 is Java's null.
struct JavaObject {
    std::int64_t Handle = 0;
    std::string ClassName;
    bool IsNull() const { return Handle == 0; }
    friend bool operator==(const JavaObject&, const JavaObject&) = default;
};

// A java.lang.Boolean, as a boxed argument.
struct JavaBoolean {
    bool Value = false;
    friend bool operator==(const JavaBoolean&, const JavaBoolean&) = default;
};

// An argument or a result of a Java call: null, a boolean, a boxed boolean, a text, an array of texts, an
// object, or one of the game's proxies.
using JavaValue = std::variant<std::nullptr_t, bool, JavaBoolean, std::string, std::vector<std::string>, JavaObject,
                               std::shared_ptr<JavaProxy>>;

// The game's object behind a Java interface of the plug-in: the plug-in calls its methods by name.
class JavaProxy {
public:
    explicit JavaProxy(std::string javaInterface) : javaInterface_(std::move(javaInterface)) {}
    virtual ~JavaProxy() = default;
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    const std::string& JavaInterface() const { return javaInterface_; }
    // One call from Java; JavaException for a method the interface lacks or arguments it does not take.
    virtual JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& arguments) = 0;

private:
    std::string javaInterface_;
};

// A call the bridge made into Java, as recorded.
struct JavaCall {
    std::string ClassName;    // the class called, or the class of the object called
    std::int64_t Object = 0;  // 0 for a static call
    std::string Method;
    std::vector<JavaValue> Arguments;
};

class Plugin {
public:
    static constexpr const char* AdapterClass = "com.korvane.ads.engine.EngineAdapter";
    static constexpr const char* SpaceClass = "com.korvane.ads.engine.EngineAdSpace";
    static constexpr const char* EventClass = "com.korvane.ads.engine.EngineAdEvent";
    static constexpr const char* ActivityClass = "android.app.Activity";

    // The one plug-in of the process.
    static Plugin& Device();

    // ---- the bridge's side: Java calls (any thread) ---------------------------------------------------
    // The current activity the engine's player exposes.
    JavaObject CurrentActivity() const;
    JavaValue CallStatic(const std::string& className, const std::string& method, std::vector<JavaValue> arguments);
    JavaValue Call(const JavaObject& object, const std::string& method, std::vector<JavaValue> arguments);

    // ---- the script's side ----------------------------------------------------------------------------
    std::vector<JavaCall> Calls() const;
    std::vector<JavaCall> CallsOf(std::string_view method) const;
    // What "isAvailable" answers for the space of that name (false until set).
    void SetAvailable(const std::string& space, bool available);
    // Calls of the method throw JavaException while set.
    void SetFailing(const std::string& method, bool failing);
    // The space object that "provideBanner", "provideInterstitial" or "provideRewardedVideo" made for a name.
    JavaObject SpaceObject(const std::string& space) const;

    // From the plug-in's own thread, later (Flush waits for them):
    // the space's events callback hears an event object whose "getName" answers `eventName`;
    void SendEvent(const std::string& space, const std::string& eventName);
    // the initialisation callback of the last "initialize" hears the toggles;
    void ReportInitialized(const std::string& togglesJson);
    // any other work, such as calling one of the proxies the bridge handed over.
    void OnPluginThread(std::function<void()> work) { thread_.Post(std::move(work)); }
    // Calls a proxy's method from the plug-in's thread and waits for its answer (JavaException passes on).
    JavaValue CallBack(const std::shared_ptr<JavaProxy>& proxy, const std::string& method,
                       std::vector<JavaValue> arguments);
    void Flush() { thread_.Flush(); }
    // Failures the proxies threw into the plug-in's thread, in order.
    std::vector<std::string> CallbackFailures() const;

    // Forgets every call, object, answer and failure (waits for the plug-in's thread first).
    void Reset();

private:
    JavaValue Answer(const JavaCall& call);
    std::shared_ptr<JavaProxy> EventsProxyOf(const std::string& space) const;
    JavaObject NewObject(const std::string& className);

    mutable std::mutex mutex_;
    std::vector<JavaCall> calls_;
    std::map<std::string, bool, std::less<>> available_;
    std::set<std::string, std::less<>> failing_;
    std::map<std::string, JavaObject, std::less<>> spaces_;  // space name -> its object
    std::map<std::int64_t, std::string> spaceNames_;         // object -> space name
    std::map<std::int64_t, std::string> eventNames_;         // event object -> its name
    std::vector<std::string> callbackFailures_;
    std::int64_t nextHandle_ = 2;  // 1 is the activity
    AdsNativeThread thread_;
};

}  // namespace Korvane::Native::AdsAndroid
