#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ads/Library/Domain/AdSpaceEventEmitter.h"
#include "Ads/Library/Domain/AdSpaceProvider.h"
#include "Ads/Library/Domain/AdTracker.h"
#include "Ads/Library/Domain/Suppliers.h"
#include "Ads/Library/Infrastructure/MainThread.h"
#include "Platform/Native/AndroidBridge.h"

// The game's objects behind the plug-in's Java interfaces. The plug-in calls them on threads of its own: events
// and the initialisation reach the library through the main-thread queue; the trackers and suppliers answer on
// the calling thread (the user ids from main-thread caches).
namespace Korvane::Zupo::Scripts::Infrastructure::Android {

using Native::Android::JavaObjectPtr;
using Native::Android::JavaProxy;
using Native::Android::JavaProxyPtr;
using Native::Android::JavaValue;

// The plug-in's adapter class.
inline constexpr const char* AdapterClass = "com.korvane.ads.engine.EngineAdapter";

// A space's events: the name of each event object goes to the emitter on the main thread, with no space name.
class AndroidAdSpaceEventCallback final : public JavaProxy {
public:
    explicit AndroidAdSpaceEventCallback(MainThreadQueuePtr mainThread);
    void onEvent(const JavaObjectPtr& event);
    // Delivered on the main thread.
    Rx::Observable<Domain::AdSpaceEvent> OnEvent() const { return emitter_->observable(); }
    JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& arguments) override;

private:
    MainThreadQueuePtr mainThread_;
    std::shared_ptr<Domain::AdSpaceEventEmitter> emitter_ = std::make_shared<Domain::AdSpaceEventEmitter>();
};

class ExternalAndroidTrackingService final : public JavaProxy {
public:
    explicit ExternalAndroidTrackingService(std::shared_ptr<Domain::ExternalAdTracker> tracker);
    void track(const std::string& name, const std::string& jsonProperties);
    void setUserProperties(const std::string& jsonProperties);
    JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& arguments) override;

private:
    std::shared_ptr<Domain::ExternalAdTracker> tracker_;
};

class BypassAndroidTrackingService final : public JavaProxy {
public:
    explicit BypassAndroidTrackingService(std::shared_ptr<Domain::AdTracker> bypassTracker);
    void track(const std::string& name, const std::string& jsonProperties);
    JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& arguments) override;

private:
    std::shared_ptr<Domain::AdTracker> bypassTracker_;
};

class AndroidUserIdSupplier final : public JavaProxy {
public:
    AndroidUserIdSupplier(std::shared_ptr<Domain::AdUserIdSupplier> userIdSupplier,
                          std::shared_ptr<Domain::AdUserIdSupplier> normalizedUserIdSupplier);
    std::string supply() { return userIdSupplier_->Execute(); }
    std::string normalizedUserId() { return normalizedUserIdSupplier_->Execute(); }
    JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& arguments) override;

private:
    std::shared_ptr<Domain::AdUserIdSupplier> userIdSupplier_;
    std::shared_ptr<Domain::AdUserIdSupplier> normalizedUserIdSupplier_;
};

class AndroidHostSupplier final : public JavaProxy {
public:
    explicit AndroidHostSupplier(std::shared_ptr<Domain::AdHostSupplier> hostSupplier);
    std::string supply() { return hostSupplier_->Execute(); }
    JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& arguments) override;

private:
    std::shared_ptr<Domain::AdHostSupplier> hostSupplier_;
};

class AndroidTagsSupplier final : public JavaProxy {
public:
    explicit AndroidTagsSupplier(std::shared_ptr<Domain::AdTagsSupplier> tagsSupplier);
    // The set as an array, in the set's order.
    std::vector<std::string> supply();
    JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& arguments) override;

private:
    std::shared_ptr<Domain::AdTagsSupplier> tagsSupplier_;
};

// Sets the toggles under their lock at once; the completion runs on the main thread, so no subscriber of the
// initialisation runs on the plug-in's thread.
class AndroidInitializationCallback final : public JavaProxy {
public:
    AndroidInitializationCallback(std::shared_ptr<Domain::InitializationCallback> callback,
                                  MainThreadQueuePtr mainThread);
    void initialized(const std::string& toggles);
    JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& arguments) override;

private:
    std::shared_ptr<Domain::InitializationCallback> callback_;
    MainThreadQueuePtr mainThread_;
};

// The JSON text of the supplier's properties; of an empty map without a supplier.
class AndroidTrackingPropertiesSupplier final : public JavaProxy {
public:
    explicit AndroidTrackingPropertiesSupplier(std::shared_ptr<Domain::AdTrackingPropertiesSupplier> supplier);
    std::string supply();
    JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& arguments) override;

private:
    std::shared_ptr<Domain::AdTrackingPropertiesSupplier> supplier_;
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Android
