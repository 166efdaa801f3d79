/*
 * Routes each ad operation by space name to a space that the provider built. Initialize has to
 * come first: it fills the map and stores the enabler that the other calls consult. Until then, as
 * for an unknown name, loading and hiding do nothing, availability is false, a show yields false
 * and the event stream is empty.
 */
#include "Ads/Library/Infrastructure/ZupoService.h"

#include "Ads/Library/Infrastructure/AdSpaceProviderFactory.h"
#include "Ads/Library/Infrastructure/Config/AdsConfig.h"
#include "Ads/Library/Infrastructure/DefaultInitializationCallback.h"
#include "Ads/Library/Infrastructure/Defaults.h"
#include "Ads/Library/Infrastructure/UserIdSuppliers.h"
#include "Foundation/Logging/Console.h"

namespace Korvane::Zupo::Scripts::Infrastructure {

using Domain::AdSpaceEvent;
using Domain::AdSpaceEventType;

std::shared_ptr<ZupoService> ZupoService::GetInstance() {
    static auto instance = std::make_shared<ZupoService>();
    return instance;
}

std::shared_ptr<Domain::AdSpaceProvider> ZupoService::AdSpaceProviderFactoryBuild() {
    return AdSpaceProviderFactory::Build();
}

ZupoService::ZupoService(ProviderFactory buildProvider) : buildProvider_(std::move(buildProvider)) {}

Rx::Observable<Rx::Unit> ZupoService::Initialize(const std::shared_ptr<Config::AdsConfig>& adsConfig) {
    GetPackageVersionFromBuildConfig version;
    // Wrapped before the provider is initialised, because the iOS provider takes the supplier from
    // this same configuration and its callbacks ask it on the library's threads.
    adsConfig->SetUserIdSupplier(std::make_shared<SafeThreadUserIdSupplier>(adsConfig->GetUserIdSupplier()));
    spaceEnabler_ = adsConfig->GetAdEnabler();
    spaces_.clear();
    provider_ = buildProvider_();
    provider_->Initialize(adsConfig, std::make_shared<DefaultInitializationCallback>(adsConfig->GetExternalAdTracker(),
                                                                                     version, initialized_));
    // Spaces are built only after the provider is initialised, since on iOS building one already
    // calls into the library.
    for (const auto& config : adsConfig->GetAdSpaceConfigs()) {
        // Checked before Provide, because on iOS that call would announce the name to the library
        // again even if the map then refused the second space.
        if (spaces_.count(config.GetName()) != 0) {
            Generic::Logger::Console::LogError("Ad space " + config.GetName() +
                                               " is configured twice; the first is kept");
            continue;
        }
        spaces_.emplace(config.GetName(), provider_->Provide(config));
    }
    return initialized_.AsObservable();
}

std::shared_ptr<Domain::AdSpace> ZupoService::Find(const std::string& spaceId) const {
    auto it = spaces_.find(spaceId);
    return it == spaces_.end() ? nullptr : it->second;
}

std::shared_ptr<Domain::AdSpace> ZupoService::FindEnabled(const std::string& spaceId) const {
    auto space = Find(spaceId);
    // The enabler is asked only when the space exists, so a call before Initialize does not touch
    // the null enabler.
    return space && spaceEnabler_->IsEnabled(space->GetType()) ? space : nullptr;
}

void ZupoService::Load(const std::string& spaceId,
                       const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) {
    if (auto space = FindEnabled(spaceId)) space->Load(propertiesSupplier);
}

void ZupoService::Hide(const std::string& spaceId) {
    // Uses Find rather than FindEnabled, so a space whose type was disabled after it was shown can
    // still be hidden.
    if (auto space = Find(spaceId)) space->Hide();
}

bool ZupoService::IsAvailable(const std::string& spaceId) {
    auto space = FindEnabled(spaceId);
    return space && space->IsAvailable();
}

Rx::Observable<bool> ZupoService::Show(
    const std::string& spaceId, const std::shared_ptr<Domain::AdTrackingPropertiesSupplier>& propertiesSupplier) {
    // The space is looked up and checked now, but the native show waits for a subscription:
    // without a subscriber nothing is shown, and each subscription shows again.
    auto space = FindEnabled(spaceId);
    if (!space) return Rx::Observable<bool>::Return(false);
    if (space->GetType() == Domain::AdSpaceType::BANNER) {
        // A banner's result is its availability at the time of this call, not at subscription and
        // not an event.
        const bool available = space->IsAvailable();
        return Rx::Observable<bool>::Create([space, propertiesSupplier, available](const Rx::Observer<bool>& observer) {
            space->Show(propertiesSupplier);
            observer.OnNext(available);
            observer.OnCompleted();
            return Rx::Disposable();
        });
    }
    // The first of the three final events decides, and Take(1) then ends the stream: Loaded
    // followed by Canceled gives a single false, and only Completed gives true.
    auto outcome =
        space->OnEvent()
            .Where([](const AdSpaceEvent& event) {
                return event.Is(
                    {AdSpaceEventType::FailedShow, AdSpaceEventType::Canceled, AdSpaceEventType::Completed});
            })
            .Take(1)
            .Select([](const AdSpaceEvent& event) { return event.GetType() == AdSpaceEventType::Completed; });
    // Listening starts before the show, so that what the space reports while it shows counts.
    return Rx::Observable<bool>::Create([outcome, space, propertiesSupplier](const Rx::Observer<bool>& observer) {
        auto listening = outcome.Subscribe(observer);
        space->Show(propertiesSupplier);
        // Disposing this stops the listening; it does not hide the ad.
        return listening;
    });
}

Rx::Observable<AdSpaceEvent> ZupoService::OnEvent(const std::string& spaceId) {
    auto space = FindEnabled(spaceId);
    // The enabler is asked only here: a stream already handed out goes on if the type is disabled
    // later.
    return space ? space->OnEvent() : Rx::Observable<AdSpaceEvent>::Empty();
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure
