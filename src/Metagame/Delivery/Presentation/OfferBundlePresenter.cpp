/*
 * Joins the offer-bundle popup to its sounds, the busy overlay, the popup service and the home
 * particles. A buy press passes through the purchase sound and the overlay before it reaches
 * listeners, and the confirmation comes back through the observable given to the constructor.
 * Closing by hand and a confirmed purchase share one path that plays the back sound, brings the
 * particles back and hides the popup.
 */
#include "Metagame/Delivery/Presentation/OfferBundlePresenter.h"

#include <utility>

namespace Korvane::Tallorin::Metagame::Delivery::Presentation {

OfferBundlePresenter::OfferBundlePresenter(Rx::Observable<Rx::Unit> offerBundleTransactionSuccessful,
                                           std::shared_ptr<Engine::OfferBundlePopupView> popupView,
                                           std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService,
                                           std::shared_ptr<BusyScreen> busyScreen,
                                           std::shared_ptr<Shell::Audio::SFXManager> soundEffects,
                                           std::shared_ptr<HomeEvents> particleSystem)
    : view_(std::move(popupView)),
      popups_(std::move(popupPresenterService)),
      busy_(std::move(busyScreen)),
      sounds_(std::move(soundEffects)),
      particles_(std::move(particleSystem)) {
    // Share runs the sound and the overlay once per press, however many listeners the stream has.
    onBuyOfferBundle_ = view_->OnBuyOfferBundle()
                            .Do([this](const Domain::Services::Dto::IncomingIap&) {
                                if (sounds_) sounds_->PlayPurchase();
                                if (busy_) busy_->Show();
                            })
                            .Share();
    own_.Add(offerBundleTransactionSuccessful.Subscribe([this](Rx::Unit) { HideBusyScreen(); }));
    own_.Add(view_->OnClose().Merge(offerBundleTransactionSuccessful).Subscribe([this](Rx::Unit) {
        if (sounds_) sounds_->PlayBack();
        if (particles_) particles_->ShowHomeEvent();
        HideOfferBundlePopUp();
    }));
}

OfferBundlePresenter::~OfferBundlePresenter() {
    // The handlers capture this, so they are cut off before the members they use go away.
    own_.Dispose();
}

void OfferBundlePresenter::PopulateOfferBundlePopUp(const std::vector<Domain::Services::Dto::IapProduct>& bundles) {
    // An empty list leaves the popup with whatever it showed before.
    if (!bundles.empty()) view_->Populate(bundles.front());
}

void OfferBundlePresenter::ShowOfferBundlePopUp() {
    // The close handler set up in the constructor is what shows the particles again.
    if (particles_) particles_->HideHomeEvent();
    popups_->PresentPopup(view_);
}

void OfferBundlePresenter::HideBusyScreen() {
    if (busy_) busy_->Hide();
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Presentation
