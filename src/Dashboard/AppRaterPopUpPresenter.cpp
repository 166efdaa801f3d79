/*
 * Runs the rating prompt: Show clears the home screen and presents the popup, and the button
 * clicks become like, dislike or close signals. A confirm is paired with the latest star index,
 * and since that stream starts with 4, confirming without touching a star counts as a like.
 */
#include "Dashboard/AppRaterPopUpPresenter.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard {

using Delivery::Engine::Clicks;

AppRaterPopUpPresenter::AppRaterPopUpPresenter(std::shared_ptr<Services::Infrastructure::AdsServices> ads,
                                               std::shared_ptr<EngineUIParticleSystem> particles,
                                               std::shared_ptr<AppRaterPopupView> view,
                                               std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenter,
                                               std::shared_ptr<Services::AccountService> accountService,
                                               std::shared_ptr<Shell::Audio::SFXManager> sounds)
    : ads_(std::move(ads)),
      particles_(std::move(particles)),
      view_(std::move(view)),
      popupPresenter_(std::move(popupPresenter)) {
    // Four or five stars (indexes 3 and 4) are a like.
    own_.Add(Clicks(view_->Confirm)
                 .WithLatestFrom(view_->OnSelectedStar(), [](Rx::Unit, int stars) { return stars >= 3; })
                 .Subscribe([this, accountService, sounds](bool liked) {
                     particles_->ShowHomeEvent();
                     // Both handlers are empty, so a banner that fails to show leaves the rating
                     // itself undisturbed.
                     ads_->ShowBanner(DashboardBanner).Subscribe([](bool) {}, [](const std::exception_ptr&) {});
                     accountService->SetHasRated();
                     if (sounds) sounds->PlayStandard();
                     (liked ? like_ : dislike_).OnNext(Rx::unit);
                     // Rated for good: the prompt goes, through the popup service, which then holds no popup.
                     popupPresenter_->HidePopup();
                 }));
    // Close and Later share one handler, so a listener to OnClose cannot tell which was pressed.
    own_.Add(Clicks(view_->Close).Merge(Clicks(view_->Later)).Subscribe([this, sounds] {
        if (sounds) sounds->PlayBack();
        close_.OnNext(Rx::unit);
        popupPresenter_->HidePopup();
    }));
}

AppRaterPopUpPresenter::~AppRaterPopUpPresenter() {
    // The click handlers capture this, so they are ended before any member goes.
    own_.Dispose();
}

void AppRaterPopUpPresenter::Show() {
    // The confirm handler undoes this and the hidden banner.
    particles_->HideHomeEvent();
    ads_->HideBanner();
    popupPresenter_->PresentPopup(view_);
}

}  // namespace Korvane::Tallorin::Dashboard
