#include "Ads/Library/Infrastructure/Android/AndroidProxies.h"

#include "Ads/Library/Domain/Toggles/ZupoToggles.h"
#include "Ads/Library/Infrastructure/Formatters.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Android {

using Native::AdsAndroid::JavaException;

namespace {

constexpr const char* kPackage = "com.korvane.ads.engine.";

std::string Interface(const char* name) {
    return std::string(kPackage) + name;
}

[[noreturn]] void NoSuchMethod(const JavaProxy& proxy, const std::string& method) {
    throw JavaException("java.lang.NoSuchMethodError: " + proxy.JavaInterface() + "." + method);
}

// The arguments of a Java-callable method: exactly `count` of them, read one at a time.
void ExpectCount(const JavaProxy& proxy, const std::string& method, const std::vector<JavaValue>& arguments,
                 std::size_t count) {
    if (arguments.size() != count) NoSuchMethod(proxy, method);
}

// A text argument; Java's null reads as empty text.
std::string TextAt(const JavaProxy& proxy, const std::string& method, const std::vector<JavaValue>& arguments,
                   std::size_t index) {
    if (std::holds_alternative<std::nullptr_t>(arguments[index])) return {};
    if (const auto* text = std::get_if<std::string>(&arguments[index])) return *text;
    NoSuchMethod(proxy, method);
}

}  // namespace

// ---- events ----------------------------------------------------------------------------------------------

AndroidAdSpaceEventCallback::AndroidAdSpaceEventCallback(MainThreadQueuePtr mainThread)
    : JavaProxy(Interface("EngineEventsCallback")), mainThread_(std::move(mainThread)) {}

void AndroidAdSpaceEventCallback::onEvent(const JavaObject& event) {
    std::string name;
    try {
        auto answer = Native::AdsAndroid::Plugin::Device().Call(event, "getName", {});
        if (auto* text = std::get_if<std::string>(&answer)) {
            name = std::move(*text);
        } else {
            throw JavaException("getName gave no text");
        }
    } catch (const std::exception& e) {
        LogOnMainThread(mainThread_, std::string("An ad space event could not be read: ") + e.what());
        return;
    }
    mainThread_->Post([emitter = std::weak_ptr<Domain::AdSpaceEventEmitter>(emitter_), name = std::move(name)] {
        if (auto live = emitter.lock()) live->onEvent(name, "");
    });
}

JavaValue AndroidAdSpaceEventCallback::Invoke(const std::string& method, const std::vector<JavaValue>& arguments) {
    if (method != "onEvent" || arguments.size() != 1) NoSuchMethod(*this, method);
    if (std::holds_alternative<std::nullptr_t>(arguments[0])) {
        LogOnMainThread(mainThread_, "An ad space event came as null");
        return nullptr;
    }
    const auto* event = std::get_if<JavaObject>(&arguments[0]);
    if (!event) NoSuchMethod(*this, method);
    onEvent(*event);
    return nullptr;
}

// ---- trackers --------------------------------------------------------------------------------------------

ExternalAndroidTrackingService::ExternalAndroidTrackingService(std::shared_ptr<Domain::ExternalAdTracker> tracker)
    : JavaProxy(Interface("ExternalEngineTrackingService")), tracker_(std::move(tracker)) {}

void ExternalAndroidTrackingService::track(const std::string& name, const std::string& jsonProperties) {
    tracker_->Track(name, PropertiesFormatter::deserialize(jsonProperties));
}

void ExternalAndroidTrackingService::setUserProperties(const std::string& jsonProperties) {
    tracker_->SetUserProperties(PropertiesFormatter::deserialize(jsonProperties));
}

JavaValue ExternalAndroidTrackingService::Invoke(const std::string& method, const std::vector<JavaValue>& arguments) {
    if (method == "track") {
        ExpectCount(*this, method, arguments, 2);
        track(TextAt(*this, method, arguments, 0), TextAt(*this, method, arguments, 1));
    } else if (method == "setUserProperties") {
        ExpectCount(*this, method, arguments, 1);
        setUserProperties(TextAt(*this, method, arguments, 0));
    } else {
        NoSuchMethod(*this, method);
    }
    return nullptr;
}

BypassAndroidTrackingService::BypassAndroidTrackingService(std::shared_ptr<Domain::AdTracker> bypassTracker)
    : JavaProxy(Interface("EngineTrackingService")), bypassTracker_(std::move(bypassTracker)) {}

void BypassAndroidTrackingService::track(const std::string& name, const std::string& jsonProperties) {
    bypassTracker_->Track(name, PropertiesFormatter::deserialize(jsonProperties));
}

JavaValue BypassAndroidTrackingService::Invoke(const std::string& method, const std::vector<JavaValue>& arguments) {
    if (method != "track") NoSuchMethod(*this, method);
    ExpectCount(*this, method, arguments, 2);
    track(TextAt(*this, method, arguments, 0), TextAt(*this, method, arguments, 1));
    return nullptr;
}

// ---- suppliers -------------------------------------------------------------------------------------------

AndroidUserIdSupplier::AndroidUserIdSupplier(std::shared_ptr<Domain::AdUserIdSupplier> userIdSupplier,
                                             std::shared_ptr<Domain::AdUserIdSupplier> normalizedUserIdSupplier)
    : JavaProxy(Interface("EngineUserIdSupplier")),
      userIdSupplier_(std::move(userIdSupplier)),
      normalizedUserIdSupplier_(std::move(normalizedUserIdSupplier)) {}

JavaValue AndroidUserIdSupplier::Invoke(const std::string& method, const std::vector<JavaValue>& arguments) {
    ExpectCount(*this, method, arguments, 0);
    if (method == "supply") return supply();
    if (method == "normalizedUserId") return normalizedUserId();
    NoSuchMethod(*this, method);
}

AndroidHostSupplier::AndroidHostSupplier(std::shared_ptr<Domain::AdHostSupplier> hostSupplier)
    : JavaProxy(Interface("EngineHostSupplier")), hostSupplier_(std::move(hostSupplier)) {}

JavaValue AndroidHostSupplier::Invoke(const std::string& method, const std::vector<JavaValue>& arguments) {
    if (method != "supply") NoSuchMethod(*this, method);
    ExpectCount(*this, method, arguments, 0);
    return supply();
}

AndroidTagsSupplier::AndroidTagsSupplier(std::shared_ptr<Domain::AdTagsSupplier> tagsSupplier)
    : JavaProxy(Interface("EngineTagsSupplier")), tagsSupplier_(std::move(tagsSupplier)) {}

std::vector<std::string> AndroidTagsSupplier::supply() {
    auto tags = tagsSupplier_->Execute();
    return {tags.begin(), tags.end()};
}

JavaValue AndroidTagsSupplier::Invoke(const std::string& method, const std::vector<JavaValue>& arguments) {
    if (method != "supply") NoSuchMethod(*this, method);
    ExpectCount(*this, method, arguments, 0);
    return supply();
}

AndroidTrackingPropertiesSupplier::AndroidTrackingPropertiesSupplier(
    std::shared_ptr<Domain::AdTrackingPropertiesSupplier> supplier)
    : JavaProxy(Interface("EngineTrackingPropertiesSupplier")), supplier_(std::move(supplier)) {}

std::string AndroidTrackingPropertiesSupplier::supply() {
    return Domain::ToJson(supplier_ ? supplier_->Execute() : Domain::AdProperties());
}

JavaValue AndroidTrackingPropertiesSupplier::Invoke(const std::string& method,
                                                    const std::vector<JavaValue>& arguments) {
    if (method != "supply") NoSuchMethod(*this, method);
    ExpectCount(*this, method, arguments, 0);
    return supply();
}

// ---- initialisation --------------------------------------------------------------------------------------

AndroidInitializationCallback::AndroidInitializationCallback(std::shared_ptr<Domain::InitializationCallback> callback,
                                                             MainThreadQueuePtr mainThread)
    : JavaProxy(Interface("EngineInitializationCallback")),
      callback_(std::move(callback)),
      mainThread_(std::move(mainThread)) {}

void AndroidInitializationCallback::initialized(const std::string& toggles) {
    Domain::Toggles::ZupoToggles::init(ToggleFormatter::deserialize(toggles));
    mainThread_->Post([callback = callback_] { callback->complete(); });
}

JavaValue AndroidInitializationCallback::Invoke(const std::string& method, const std::vector<JavaValue>& arguments) {
    if (method != "initialized") NoSuchMethod(*this, method);
    ExpectCount(*this, method, arguments, 1);
    initialized(TextAt(*this, method, arguments, 0));
    return nullptr;
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Android
