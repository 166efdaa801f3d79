/*
 * Drives the plug-in's ad spaces from C++. Building a space asks the adapter class for a Java
 * object through a static "provide" call, then registers an events callback on it; loading,
 * showing, hiding and availability are later calls on that object. They all pass through two
 * helpers that turn an exception into a log line and an empty answer. A space whose Java object
 * could not be made therefore still exists: its calls log and do nothing.
 */
#include "Ads/Library/Infrastructure/Android/AndroidSpaces.h"

#include "Foundation/Logging/Console.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Android {

using Native::Android::JavaClass;
using Native::Android::javaNull;

namespace detail {
namespace {

void LogFailure(const std::string& target, const std::string& method, const std::string& why) {
    Generic::Logger::Console::Log("Java call " + target + "." + method + " failed: " + why);
}

}  // namespace

Maybe<JavaValue> CallJava(const JavaObjectPtr& object, const std::string& method, std::vector<JavaValue> arguments) {
    // Tested ahead of the try block because the handler asks the object for its class name.
    if (!object) {
        LogFailure("null", method, "no Java object");
        return {};
    }
    try {
        return object->Call(method, std::move(arguments));
    } catch (const std::exception& e) {
        LogFailure(object->ClassName(), method, e.what());
        return {};
    }
}

Maybe<JavaValue> CallJavaStatic(const std::string& className, const std::string& method,
                                std::vector<JavaValue> arguments) {
    try {
        // The class wrapper is built inside the try, so an exception from building it is logged
        // like one from the call.
        return JavaClass(className).CallStatic(method, std::move(arguments));
    } catch (const std::exception& e) {
        LogFailure(className, method, e.what());
        return {};
    }
}

}  // namespace detail

namespace {

JavaValue PropertiesArgument(const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& supplier) {
    // No supplier becomes Java's null and not a proxy that would answer with an empty map.
    if (!supplier) return javaNull;
    return std::static_pointer_cast<JavaProxy>(std::make_shared<AndroidTrackingPropertiesSupplier>(supplier));
}

JavaObjectPtr Provide(const std::string& method, std::vector<JavaValue> arguments) {
    auto answer = detail::CallJavaStatic(AdapterClass, method, std::move(arguments));
    if (answer) {
        // An answer of another type, Java's null included, falls through to the same null pointer
        // as a failed call.
        if (const auto* object = std::get_if<JavaObjectPtr>(&*answer)) return *object;
    }
    return nullptr;
}

JavaObjectPtr ProvideFullScreen(const Config::AdSpaceConfig& config) {
    // Every type except INTERSTITIAL asks for a rewarded video, so the caller must pass a
    // full-screen type.
    const char* method =
        config.GetType() == Domain::AdSpaceType::INTERSTITIAL ? "provideInterstitial" : "provideRewardedVideo";
    return Provide(method, {config.GetName(), Domain::NativeName(config.GetServer()), config.GetId()});
}

}  // namespace

AndroidSpaceBase::AndroidSpaceBase(Domain::AdSpaceType type, JavaObjectPtr spaceObject)
    : type_(type),
      spaceObject_(std::move(spaceObject)),
      callback_(std::make_shared<AndroidAdSpaceEventCallback>(CurrentMainThread())) {
    detail::CallJava(spaceObject_, "onEvent", {std::static_pointer_cast<JavaProxy>(callback_)});
    // The handler captures a copy of the subject and not this; the destructor disposes the
    // subscription.
    listening_ = callback_->OnEvent().Subscribe(
        [subject = subject_](const Domain::AdSpaceEvent& event) { subject.OnNext(event); });
}

void AndroidSpaceBase::Load(const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) {
    detail::CallJava(spaceObject_, "load", {PropertiesArgument(propertiesSupplier)});
}

void AndroidSpaceBase::Show(const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) {
    detail::CallJava(spaceObject_, "show", {PropertiesArgument(propertiesSupplier)});
}

bool AndroidSpaceBase::IsAvailable() {
    auto answer = detail::CallJava(spaceObject_, "isAvailable", {});
    // A failed call, an answer that is not a boolean and a plain false all read as not available.
    if (!answer) return false;
    const auto* available = std::get_if<bool>(&*answer);
    return available && *available;
}

AndroidEmbeddedSpace::AndroidEmbeddedSpace(const Config::AdSpaceConfig& config)
    : AndroidSpaceBase(config.GetType(),
                       Provide("provideBanner", {config.GetName(), Domain::NativeName(config.GetServer()),
                                                 config.GetId(), Domain::NativeName(config.GetPosition())})) {}

void AndroidEmbeddedSpace::Hide() {
    detail::CallJava(SpaceObject(), "hide", {});
}

AndroidFullScreenSpace::AndroidFullScreenSpace(const Config::AdSpaceConfig& config)
    : AndroidSpaceBase(config.GetType(), ProvideFullScreen(config)) {}

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Android
