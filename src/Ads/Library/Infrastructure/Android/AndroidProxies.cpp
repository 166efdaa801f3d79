/*
 * Carries the plug-in's Java calls into the game's domain objects. A proxy gives its Java
 * interface name to the base class at construction, and a call then arrives at Invoke as a method
 * name with loosely typed arguments. Invoke checks the argument list, unpacks it, calls the typed
 * method of the same name and hands back its result, or Java's null for a method without one.
 * Names that a proxy does not know go on to the base class. Events and the initialisation end as
 * tasks on the main-thread queue, so their effects come after the Java call has been answered or
 * alongside it.
 */
#include "Ads/Library/Infrastructure/Android/AndroidProxies.h"

#include "Ads/Library/Domain/Toggles/ZupoToggles.h"
#include "Ads/Library/Infrastructure/Formatters.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Android {

using Native::Android::JavaException;
using Native::Android::javaNull;

namespace {

using Native::Android::ExpectArguments;
using Native::Android::JavaType;

// The trailing dot matters because Interface joins the two parts directly: "EngineHostSupplier"
// becomes "com.korvane.ads.engine.EngineHostSupplier".
constexpr const char* kPackage = "com.korvane.ads.engine.";

std::string Interface(const char* name) {
    return std::string(kPackage) + name;
}

// A text argument already checked to be a String; Java's null reads as empty text.
std::string TextAt(const std::vector<JavaValue>& arguments, std::size_t index) {
    // The index is not checked here, so callers run ExpectArguments first. get_if gives a null
    // pointer when the value holds something other than a string, which is how a null argument
    // ends as empty text.
    const auto* text = std::get_if<std::string>(&arguments[index]);
    return text ? *text : std::string();
}

}  // namespace

// ---- events ----------------------------------------------------------------------------------------------

AndroidAdSpaceEventCallback::AndroidAdSpaceEventCallback(MainThreadQueuePtr mainThread)
    : JavaProxy(Interface("EngineEventsCallback")), mainThread_(std::move(mainThread)) {}

// Reads the name on the calling thread and queues only that text, so the Java object itself never
// travels to the main thread. The event must not be null; Invoke filters that case out before
// calling.
void AndroidAdSpaceEventCallback::onEvent(const JavaObjectPtr& event) {
    std::string name;
    try {
        auto answer = event->Call<Maybe<std::string>>("getName");
        // A null name is raised as an exception so that it takes the same path as a failed call:
        // one log line, and nothing is posted.
        if (!answer) throw JavaException("java.lang.NullPointerException", "getName gave no text");
        name = std::move(answer).Value();
    } catch (const std::exception& e) {
        LogOnMainThread(mainThread_, std::string("An ad space event could not be read: ") + e.what());
        return;
    }
    // The weak pointer keeps a waiting task from prolonging the emitter's life. If the emitter is
    // gone when the queue gets to the task, the event is dropped.
    mainThread_->Post([emitter = std::weak_ptr<Domain::AdSpaceEventEmitter>(emitter_), name = std::move(name)] {
        if (auto live = emitter.lock()) live->onEvent(name, "");
    });
}

JavaValue AndroidAdSpaceEventCallback::Invoke(const std::string& method, const std::vector<JavaValue>& arguments) {
    if (method != "onEvent") return JavaProxy::Invoke(method, arguments);
    ExpectArguments(JavaInterface(), method, arguments, {JavaType::Object});
    // Null can show up in two ways, as a value that holds no object pointer or as an object
    // pointer that is itself null, and both are tested before the dereference below.
    const auto* event = std::get_if<JavaObjectPtr>(&arguments[0]);
    if (!event || !*event) {
        LogOnMainThread(mainThread_, "An ad space event came as null");
        return javaNull;
    }
    onEvent(*event);
    return javaNull;
}

// ---- trackers --------------------------------------------------------------------------------------------

ExternalAndroidTrackingService::ExternalAndroidTrackingService(std::shared_ptr<Domain::ExternalAdTracker> tracker)
    : JavaProxy(Interface("ExternalEngineTrackingService")), tracker_(std::move(tracker)) {}

// The properties come over as JSON text and are parsed before the tracker sees them, on the thread
// that made the call.
void ExternalAndroidTrackingService::track(const std::string& name, const std::string& jsonProperties) {
    tracker_->Track(name, PropertiesFormatter::deserialize(jsonProperties));
}

void ExternalAndroidTrackingService::setUserProperties(const std::string& jsonProperties) {
    tracker_->SetUserProperties(PropertiesFormatter::deserialize(jsonProperties));
}

JavaValue ExternalAndroidTrackingService::Invoke(const std::string& method, const std::vector<JavaValue>& arguments) {
    if (method == "track") {
        // The check has to come before TextAt, which indexes the list directly. A null name or
        // null properties text then reaches track as an empty string.
        ExpectArguments(JavaInterface(), method, arguments, {JavaType::String, JavaType::String});
        track(TextAt(arguments, 0), TextAt(arguments, 1));
    } else if (method == "setUserProperties") {
        ExpectArguments(JavaInterface(), method, arguments, {JavaType::String});
        setUserProperties(TextAt(arguments, 0));
    } else {
        return JavaProxy::Invoke(method, arguments);
    }
    return javaNull;
}

BypassAndroidTrackingService::BypassAndroidTrackingService(std::shared_ptr<Domain::AdTracker> bypassTracker)
    : JavaProxy(Interface("EngineTrackingService")), bypassTracker_(std::move(bypassTracker)) {}

void BypassAndroidTrackingService::track(const std::string& name, const std::string& jsonProperties) {
    bypassTracker_->Track(name, PropertiesFormatter::deserialize(jsonProperties));
}

JavaValue BypassAndroidTrackingService::Invoke(const std::string& method, const std::vector<JavaValue>& arguments) {
    // Only "track" is answered here; "setUserProperties", which the external service handles,
    // would go to the base class.
    if (method != "track") return JavaProxy::Invoke(method, arguments);
    ExpectArguments(JavaInterface(), method, arguments, {JavaType::String, JavaType::String});
    track(TextAt(arguments, 0), TextAt(arguments, 1));
    return javaNull;
}

// ---- suppliers -------------------------------------------------------------------------------------------

AndroidUserIdSupplier::AndroidUserIdSupplier(std::shared_ptr<Domain::AdUserIdSupplier> userIdSupplier,
                                             std::shared_ptr<Domain::AdUserIdSupplier> normalizedUserIdSupplier)
    : JavaProxy(Interface("EngineUserIdSupplier")),
      userIdSupplier_(std::move(userIdSupplier)),
      normalizedUserIdSupplier_(std::move(normalizedUserIdSupplier)) {}

JavaValue AndroidUserIdSupplier::Invoke(const std::string& method, const std::vector<JavaValue>& arguments) {
    // Unknown names leave before the argument check, so from here on the method is one of the two
    // and the choice below needs no third case.
    if (method != "supply" && method != "normalizedUserId") return JavaProxy::Invoke(method, arguments);
    // The empty list states that the method takes no arguments.
    ExpectArguments(JavaInterface(), method, arguments, {});
    return method == "supply" ? supply() : normalizedUserId();
}

AndroidHostSupplier::AndroidHostSupplier(std::shared_ptr<Domain::AdHostSupplier> hostSupplier)
    : JavaProxy(Interface("EngineHostSupplier")), hostSupplier_(std::move(hostSupplier)) {}

JavaValue AndroidHostSupplier::Invoke(const std::string& method, const std::vector<JavaValue>& arguments) {
    if (method != "supply") return JavaProxy::Invoke(method, arguments);
    ExpectArguments(JavaInterface(), method, arguments, {});
    return supply();
}

AndroidTagsSupplier::AndroidTagsSupplier(std::shared_ptr<Domain::AdTagsSupplier> tagsSupplier)
    : JavaProxy(Interface("EngineTagsSupplier")), tagsSupplier_(std::move(tagsSupplier)) {}

std::vector<std::string> AndroidTagsSupplier::supply() {
    auto tags = tagsSupplier_->Execute();
    // Both iterators must belong to one container, which is why the result of Execute is kept in a
    // local instead of being asked for twice.
    return {tags.begin(), tags.end()};
}

JavaValue AndroidTagsSupplier::Invoke(const std::string& method, const std::vector<JavaValue>& arguments) {
    if (method != "supply") return JavaProxy::Invoke(method, arguments);
    ExpectArguments(JavaInterface(), method, arguments, {});
    return supply();
}

AndroidTrackingPropertiesSupplier::AndroidTrackingPropertiesSupplier(
    std::shared_ptr<Domain::AdTrackingPropertiesSupplier> supplier)
    : JavaProxy(Interface("EngineTrackingPropertiesSupplier")), supplier_(std::move(supplier)) {}

std::string AndroidTrackingPropertiesSupplier::supply() {
    // The supplier may be null here, whereas the host, tags and user-id proxies dereference theirs
    // without a test and need a real one.
    return Domain::ToJson(supplier_ ? supplier_->Execute() : Domain::AdProperties());
}

JavaValue AndroidTrackingPropertiesSupplier::Invoke(const std::string& method,
                                                    const std::vector<JavaValue>& arguments) {
    if (method != "supply") return JavaProxy::Invoke(method, arguments);
    ExpectArguments(JavaInterface(), method, arguments, {});
    return supply();
}

// ---- initialisation --------------------------------------------------------------------------------------

AndroidInitializationCallback::AndroidInitializationCallback(std::shared_ptr<Domain::InitializationCallback> callback,
                                                             MainThreadQueuePtr mainThread)
    : JavaProxy(Interface("EngineInitializationCallback")),
      callback_(std::move(callback)),
      mainThread_(std::move(mainThread)) {}

void AndroidInitializationCallback::initialized(const std::string& toggles) {
    // The toggles are set before the completion is queued, so whatever complete() sets off already
    // finds them in place. Swapping the two lines would let the main thread run the completion
    // against the old toggles.
    Domain::Toggles::ZupoToggles::init(ToggleFormatter::deserialize(toggles));
    // The task holds its own shared pointer to the callback, so the callback outlives this proxy
    // if the proxy is released before the queue runs.
    mainThread_->Post([callback = callback_] { callback->complete(); });
}

JavaValue AndroidInitializationCallback::Invoke(const std::string& method, const std::vector<JavaValue>& arguments) {
    if (method != "initialized") return JavaProxy::Invoke(method, arguments);
    ExpectArguments(JavaInterface(), method, arguments, {JavaType::String});
    initialized(TextAt(arguments, 0));
    return javaNull;
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Android
