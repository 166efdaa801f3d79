/*
 * Starts the Android advertising plug-in and creates the objects for its ad spaces. Initialize
 * gathers the configuration's values and wraps its trackers, suppliers and callback in Java
 * proxies, then makes one static call with them all. Provide needs just the space's configuration
 * and keeps no record of what it made.
 */
#include "Ads/Library/Infrastructure/Android/AndroidAdSpaceProvider.h"

#include "Ads/Library/Infrastructure/Android/AndroidProxies.h"
#include "Ads/Library/Infrastructure/Android/AndroidSpaces.h"
#include "Ads/Library/Infrastructure/Config/AdsConfig.h"
#include "Ads/Library/Infrastructure/UserIdSuppliers.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Android {

using Native::Android::JavaBoolean;
using Native::Android::JavaVm;

void AndroidAdSpaceProvider::Initialize(const std::shared_ptr<Config::AdsConfig>& adsConfig,
                                        std::shared_ptr<Domain::InitializationCallback> callback) {
    auto mainThread = CurrentMainThread();
    // Stores each proxy before passing it on, so that it outlives this call. Entries are never
    // removed, so a second Initialize adds to the first set.
    auto proxy = [this](JavaProxyPtr made) -> JavaValue {
        proxies_.push_back(made);
        return made;
    };
    // The arguments are matched by position, so their order here is part of the contract with the
    // Java method.
    std::vector<JavaValue> arguments;
    arguments.emplace_back(JavaVm::Device().CurrentActivity());
    arguments.emplace_back(adsConfig->GetGameId());
    arguments.emplace_back(adsConfig->GetQuelbrinAppKey());
    arguments.emplace_back(JavaBoolean{adsConfig->IsDebug()});
    arguments.emplace_back(adsConfig->GetApsKey());
    arguments.emplace_back(adsConfig->GetCriteoId());
    arguments.push_back(proxy(std::make_shared<ExternalAndroidTrackingService>(adsConfig->GetExternalAdTracker())));
    if (auto bypass = adsConfig->GetBypassTracker()) {
        arguments.push_back(proxy(std::make_shared<BypassAndroidTrackingService>(std::move(bypass))));
    } else {
        // A missing bypass tracker still fills the eighth place; leaving it out would shift the
        // four arguments that follow.
        arguments.emplace_back(Native::Android::javaNull);
    }
    const auto& userIds = adsConfig->GetUserIdSupplier();
    // The same user id supplier is passed twice, once directly and once inside the normaliser.
    arguments.push_back(proxy(std::make_shared<AndroidUserIdSupplier>(
        userIds, std::make_shared<NormalizerUserIdSupplier>(
                     userIds, std::make_shared<DefaultAdDeviceIdentifierSupplier>(), mainThread))));
    arguments.push_back(proxy(std::make_shared<AndroidHostSupplier>(adsConfig->GetHostSupplier())));
    arguments.push_back(proxy(std::make_shared<AndroidTagsSupplier>(adsConfig->GetTagsSupplier())));
    arguments.push_back(proxy(std::make_shared<AndroidInitializationCallback>(std::move(callback), mainThread)));
    detail::CallJavaStatic(AdapterClass, "initialize", std::move(arguments));
}

std::shared_ptr<Domain::AdSpace> AndroidAdSpaceProvider::Provide(const Config::AdSpaceConfig& adSpaceConfig) {
    // Interstitials and rewarded videos share the full-screen class; each call returns a new
    // object.
    if (adSpaceConfig.GetType() == Domain::AdSpaceType::BANNER) {
        return std::make_shared<AndroidEmbeddedSpace>(adSpaceConfig);
    }
    return std::make_shared<AndroidFullScreenSpace>(adSpaceConfig);
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Android
