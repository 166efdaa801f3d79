#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Authentication/Delivery/Presentation/StartUpPresenter.h"
#include "Dashboard/Surface/DashboardPresenter.h"
#include "Dashboard/Surface/DashboardViews.h"
#include "Dashboard/Surface/HomePresenter.h"
#include "Dashboard/Surface/MatchesPresenter.h"
#include "Dashboard/Surface/OpponentSelectorPresenter.h"
#include "Dashboard/Surface/OwnProfilePresenter.h"
#include "Dashboard/Surface/SettingsPresenter.h"
#include "Dashboard/Surface/TopBarPresenter.h"
#include "Foundation/Utilities/AudioMixerController.h"
#include "Metagame/Domain/Services/Dto/Product.h"
#include "Metagame/Domain/Services/Dto/Purchase.h"
#include "Platform/Rx/Rx.h"
#include "Services/Dtos/MatchFetched.h"
#include "Services/Dtos/User.h"
#include "Shell/Audio/UIParticleSystem.h"
#include "Shell/Registry/Provider/ServicesProvider.h"

namespace Korvane::Tallorin::Dashboard::Surface {

// The dashboard as the coordinator and the route table meet it: its start-up and per-user set-up, the streams
// and subjects the coordinator wires to the other features, the presenters and views navigation drives, and its
// particle set. The composition root knows the dashboard only through this.
class DashboardContext {
public:
    virtual ~DashboardContext() = default;

    // Once, before any set-up: the two log-out outcome streams of the accounts feature (kept subscribed for the
    // whole run), the registry's services and the audio mixer control. Builds the presenters and the one
    // start-up presenter.
    virtual void Initialize(Rx::Observable<Rx::Unit> onUserDidLogout, Rx::Observable<Rx::Unit> onUserCouldNotLogout,
                            const Shell::Registry::ServicesProvider& registry,
                            std::shared_ptr<Generic::AudioMixerController> mixer) = 0;
    // For every authenticated user: disposes the previous user's subscriptions, makes the output streams anew and
    // starts the first fetches (matches, missions, free continues).
    virtual void Setup(const Services::Dtos::User& user) = 0;

    // ---- outputs; those of the set-up are new streams after each Setup ----------------------------------
    // (board language, opponent id; 0 for a random opponent)
    virtual Rx::Observable<std::pair<std::string, std::int64_t>> OnNewGame() const = 0;
    virtual Rx::Observable<Rx::Unit> OnLogOut() const = 0;
    virtual Rx::Observable<Rx::Unit> OnChangingPassword() const = 0;
    // The new password, confirmed.
    virtual Rx::Observable<std::string> OnPasswordChange() const = 0;
    virtual Rx::Observable<Services::Dtos::MatchFetched> OnMatchLoaded() const = 0;
    virtual Rx::Observable<Rx::Unit> OnShopSelected() const = 0;
    // The dashboard is ready.
    virtual Rx::Observable<Rx::Unit> OnReady() const = 0;
    virtual Rx::Observable<Metagame::Domain::Services::Dto::IncomingIap> OnBuyOfferBundleProduct() const = 0;
    // Product ids of in-app-message offers; no dashboard screen feeds it.
    virtual Rx::Observable<std::string> OnInAppMessagePurchase() const = 0;
    virtual Rx::Observable<Rx::Unit> OnFacebookLink() const = 0;
    // The user id to unlink.
    virtual Rx::Observable<std::int64_t> OnFacebookUnlink() const = 0;

    // ---- inputs -----------------------------------------------------------------------------------------
    virtual Rx::Observer<Rx::Unit> UpdatePasswordSucceed() const = 0;
    virtual Rx::Observer<Services::Dtos::User> LinkFacebook() const = 0;
    virtual Rx::Observer<Services::Dtos::User> UnlinkFacebook() const = 0;
    virtual Rx::Observer<Rx::Unit> FacebookError() const = 0;
    virtual Rx::Observer<std::vector<Metagame::Domain::Services::Dto::IapProduct>> IapProductsFetched() const = 0;
    virtual Rx::Observer<Rx::Unit> OfferBundleTransactionSuccessful() const = 0;

    // ---- what navigation reads; set by Initialize ---------------------------------------------------
    virtual Authentication::Delivery::Presentation::StartUpPresenter& StartUpPresenter() const = 0;
    virtual Surface::DashboardPresenter& DashboardPresenter() const = 0;
    virtual Surface::HomePresenter& HomePresenter() const = 0;
    virtual Surface::OpponentSelectorPresenter& OpponentSelectorPresenter() const = 0;
    virtual Surface::MatchesPresenter& MatchesPresenter() const = 0;
    virtual Surface::SettingsPresenter& SettingsPresenter() const = 0;
    virtual Surface::TopBarPresenter& TopBarPresenter() const = 0;
    virtual Surface::OwnProfilePresenter& ProfilePresenter() const = 0;
    virtual std::shared_ptr<Shell::Audio::UIParticleSystem> UIParticleSystem() const = 0;

    // ---- the views the coordinator reads ----------------------------------------------------------------
    virtual Surface::HomeView& HomeView() const = 0;
    virtual Surface::WaitingForOpponentPopupView& WaitingForOpponentPopupView() const = 0;
    virtual Surface::NoAdsFitter& NoAdsFitter() const = 0;
};

}  // namespace Korvane::Tallorin::Dashboard::Surface
