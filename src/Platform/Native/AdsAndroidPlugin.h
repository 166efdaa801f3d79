#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Platform/Native/AdsNativeThread.h"
#include "Platform/Native/AndroidBridge.h"

namespace Korvane::Native::Android {

// The device side of the maker's Android advertising plug-in: the adapter class with its static calls, the space
// objects it provides and the event objects it hands to the spaces' events callbacks. It answers each call on the
// calling thread and reports back (events, the initialisation, calls of the proxies it was given) from a thread of
// its own, as the plug-in does.
class AdsAndroidPlugin final : public JavaClassScript {
public:
    static constexpr const char* AdapterClass = "com.korvane.ads.engine.EngineAdapter";
    static constexpr const char* SpaceClass = "com.korvane.ads.engine.EngineAdSpace";
    static constexpr const char* EventClass = "com.korvane.ads.engine.EngineAdEvent";

    // The plug-in defined on the device's Java side, or null when it was taken away.
    static std::shared_ptr<AdsAndroidPlugin> Device();

    // ---- what the device answers ------------------------------------------------------------------------
    // What "isAvailable" answers for the space of that name (false until set).
    void SetAvailable(const std::string& space, bool available);
    // Calls of the method throw a java.lang.RuntimeException while set.
    void SetFailing(const std::string& method, bool failing);
    // The space object that "provideBanner", "provideInterstitial" or "provideRewardedVideo" made for a name, or
    // null.
    JavaObjectPtr SpaceObject(const std::string& space) const;

    // ---- from the plug-in's own thread, later (Flush waits for them) ------------------------------------
    // The space's events callback hears an event object whose "getName" answers `eventName`.
    void SendEvent(const std::string& space, const std::string& eventName);
    // The initialisation callback of the last "initialize" hears the toggles.
    void ReportInitialized(const std::string& togglesJson);
    // Any other work, such as calling one of the proxies the bridge handed over.
    void OnPluginThread(std::function<void()> work) { thread_.Post(std::move(work)); }
    // Calls a proxy's method from the plug-in's thread and waits for its answer (a JavaException passes on).
    JavaValue CallBack(const JavaProxyPtr& proxy, const std::string& method, std::vector<JavaValue> arguments);
    void Flush() { thread_.Flush(); }
    // Failures the proxies threw into the plug-in's thread, in order.
    std::vector<std::string> CallbackFailures() const;

    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const std::vector<JavaValue>& arguments) override;
    JavaValue Call(JavaObject& object, const std::string& method, const std::vector<JavaValue>& arguments) override;

private:
    void Fail(std::string failure);

    mutable std::mutex mutex_;
    std::map<std::string, bool, std::less<>> available_;
    std::set<std::string, std::less<>> failing_;
    std::map<std::string, JavaObjectPtr, std::less<>> spaces_;  // space name -> its object
    std::map<std::uint64_t, std::string> spaceNames_;           // space object -> space name
    std::map<std::uint64_t, JavaProxyPtr> eventsCallbacks_;     // space object -> the callback its "onEvent" got
    std::map<std::uint64_t, std::string> eventNames_;           // event object -> its name
    JavaProxyPtr initializationCallback_;
    std::vector<std::string> callbackFailures_;
    // Last, so that it stops first: what it still runs finds the rest in place.
    AdsNativeThread thread_;
};

}  // namespace Korvane::Native::Android
