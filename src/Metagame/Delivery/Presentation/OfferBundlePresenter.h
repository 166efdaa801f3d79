#pragma once

#include <memory>
#include <vector>

#include "Metagame/Delivery/Engine/OfferBundlePopupView.h"
#include "Metagame/Delivery/Presentation/BusyScreen.h"
#include "Metagame/Delivery/Presentation/HomeEvents.h"
#include "Metagame/Domain/Services/Dto/Product.h"
#include "Metagame/Domain/Services/Dto/Purchase.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/PopupPresenterService.h"

namespace Korvane::Tallorin::Metagame::Delivery::Presentation {

// The home tab's offer-bundle popup, kept for the whole run: it shows the catalogue's first bundle, buys it from
// the dashboard and closes once a bought bundle is confirmed.
class OfferBundlePresenter {
public:
    // offerBundleTransactionSuccessful: one unit for every offer bundle the backend confirmed, wherever bought.
    OfferBundlePresenter(Rx::Observable<Rx::Unit> offerBundleTransactionSuccessful,
                         std::shared_ptr<Engine::OfferBundlePopupView> popupView,
                         std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService,
                         std::shared_ptr<BusyScreen> busyScreen, std::shared_ptr<Shell::Audio::SFXManager> soundEffects,
                         std::shared_ptr<HomeEvents> particleSystem);
    ~OfferBundlePresenter();
    OfferBundlePresenter(const OfferBundlePresenter&) = delete;
    OfferBundlePresenter& operator=(const OfferBundlePresenter&) = delete;

    // Every buy press of a shown bundle, after the purchase sound and the busy overlay.
    const Rx::Observable<Domain::Services::Dto::IncomingIap>& OnBuyOfferBundle() const { return onBuyOfferBundle_; }

    void PopulateOfferBundlePopUp(const std::vector<Domain::Services::Dto::IapProduct>& bundles);
    void ShowOfferBundlePopUp();
    void HideOfferBundlePopUp() { popups_->HidePopup(); }
    void HideBusyScreen();

private:
    std::shared_ptr<Engine::OfferBundlePopupView> view_;
    std::shared_ptr<Shell::Navigation::PopupPresenterService> popups_;
    std::shared_ptr<BusyScreen> busy_;
    std::shared_ptr<Shell::Audio::SFXManager> sounds_;
    std::shared_ptr<HomeEvents> particles_;
    Rx::Observable<Domain::Services::Dto::IncomingIap> onBuyOfferBundle_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Presentation
