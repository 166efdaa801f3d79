#pragma once

#include <memory>

#include "Ads/AdsServices.h"
#include "Dashboard/AppRaterPopupView.h"
#include "Dashboard/EngineUIParticleSystem.h"
#include "Platform/Rx/Rx.h"
#include "Services/AccountService.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/PopupPresenterService.h"

namespace Korvane::Tallorin::Dashboard {

// The rating prompt. Confirming with four or five stars is a like, with fewer a dislike; either marks the account
// as rated and hides the popup (postponing nothing). Close and Later postpone it and hide it. The selection is kept
// from one showing to the next, the fifth star until the player picks another.
class AppRaterPopUpPresenter {
public:
    // The banner brought back on a confirm.
    static constexpr const char* DashboardBanner = "banner_dashboard";

    // The account service is the backend-kept one: the rated flag lives in the account settings.
    AppRaterPopUpPresenter(std::shared_ptr<Services::Infrastructure::AdsServices> ads,
                           std::shared_ptr<EngineUIParticleSystem> particles, std::shared_ptr<AppRaterPopupView> view,
                           std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenter,
                           std::shared_ptr<Services::AccountService> accountService,
                           std::shared_ptr<Shell::Audio::SFXManager> sounds);
    ~AppRaterPopUpPresenter();
    AppRaterPopUpPresenter(const AppRaterPopUpPresenter&) = delete;
    AppRaterPopUpPresenter& operator=(const AppRaterPopUpPresenter&) = delete;

    void Show();
    Rx::Observable<Rx::Unit> OnLike() const { return like_.AsObservable(); }
    Rx::Observable<Rx::Unit> OnDislike() const { return dislike_.AsObservable(); }
    Rx::Observable<Rx::Unit> OnClose() const { return close_.AsObservable(); }

private:
    std::shared_ptr<Services::Infrastructure::AdsServices> ads_;
    std::shared_ptr<EngineUIParticleSystem> particles_;
    std::shared_ptr<AppRaterPopupView> view_;
    std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenter_;
    Rx::Subject<Rx::Unit> like_, dislike_, close_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Dashboard
