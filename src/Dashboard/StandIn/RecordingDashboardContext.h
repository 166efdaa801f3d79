#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Dashboard/Surface/DashboardContext.h"
#include "Shell/Audio/BgmManager.h"

namespace Korvane::Tallorin::Dashboard::StandIn {

// A dashboard context with the least the application's flow needs, until the dashboard's own screens stand in its
// place. Its set-up fetches the player's matches through the dashboard service and then reports the matches list
// ready (a failed fetch goes to the error bus); it builds the one start-up presenter; its presenters, views and
// particles write what is asked of them into one journal ("DashboardPresenter.PresentWithHome", ...), and every
// event stream is a subject that a driver or a test pushes.
class RecordingDashboardContext final : public Surface::DashboardContext {
public:
    using Journal = std::shared_ptr<std::vector<std::string>>;
    using NewGame = std::pair<std::string, std::int64_t>;

    // The per-user streams, made anew at each set-up.
    struct UserStreams {
        Rx::Subject<NewGame> OnNewGame;
        Rx::Subject<Rx::Unit> OnLogOut, OnChangingPassword, OnShopSelected;
        Rx::Subject<std::string> OnPasswordChange, OnInAppMessagePurchase;
        Rx::Subject<Services::Dtos::MatchFetched> OnMatchLoaded;
        Rx::Subject<Metagame::Domain::Services::Dto::IncomingIap> OnBuyOfferBundleProduct;
    };
    // What the presenters and views publish.
    struct Events {
        Rx::Subject<Rx::Unit> HomeSelected, ShopSelected, MatchesSelected;
        Rx::Subject<Rx::Unit> LoggedOut, HomeNewGame, NewSinglePlayerGame;
        Rx::Subject<std::int64_t> OpponentChosen;
        Rx::Subject<Rx::Unit> OpponentStories, BackToMatches, BackToDashboard;
        Rx::Subject<Rx::Unit> MatchSelected, MatchesNewGame, MatchesReady;
        Rx::Subject<Rx::Unit> HomeProfile, Settings;
        Rx::Subject<Rx::Unit> ProfileFetched, ProfileBackToHome;
        Rx::Subject<Rx::Unit> SinglePlayer, WaitingStories;
        Rx::Subject<Rx::Unit> FacebookLink;
        Rx::Subject<std::int64_t> FacebookUnlink;
    };

    // The music whose home theme the error route restarts; none leaves that part out.
    explicit RecordingDashboardContext(std::shared_ptr<Shell::Audio::BgmManager> music = nullptr);
    ~RecordingDashboardContext() override;
    RecordingDashboardContext(const RecordingDashboardContext&) = delete;
    RecordingDashboardContext& operator=(const RecordingDashboardContext&) = delete;

    void Initialize(Rx::Observable<Rx::Unit> onUserDidLogout, Rx::Observable<Rx::Unit> onUserCouldNotLogout,
                    const Shell::Registry::ServicesProvider& registry,
                    std::shared_ptr<Generic::AudioMixerController> mixer) override;
    void Setup(const Services::Dtos::User& user) override;

    Rx::Observable<NewGame> OnNewGame() const override { return user_.OnNewGame.AsObservable(); }
    Rx::Observable<Rx::Unit> OnLogOut() const override { return user_.OnLogOut.AsObservable(); }
    Rx::Observable<Rx::Unit> OnChangingPassword() const override { return user_.OnChangingPassword.AsObservable(); }
    Rx::Observable<std::string> OnPasswordChange() const override { return user_.OnPasswordChange.AsObservable(); }
    Rx::Observable<Services::Dtos::MatchFetched> OnMatchLoaded() const override {
        return user_.OnMatchLoaded.AsObservable();
    }
    Rx::Observable<Rx::Unit> OnShopSelected() const override { return user_.OnShopSelected.AsObservable(); }
    Rx::Observable<Rx::Unit> OnReady() const override { return onReady_.AsObservable(); }
    Rx::Observable<Metagame::Domain::Services::Dto::IncomingIap> OnBuyOfferBundleProduct() const override {
        return user_.OnBuyOfferBundleProduct.AsObservable();
    }
    Rx::Observable<std::string> OnInAppMessagePurchase() const override {
        return user_.OnInAppMessagePurchase.AsObservable();
    }
    Rx::Observable<Rx::Unit> OnFacebookLink() const override { return events_.FacebookLink.AsObservable(); }
    Rx::Observable<std::int64_t> OnFacebookUnlink() const override { return events_.FacebookUnlink.AsObservable(); }

    Rx::Observer<Rx::Unit> UpdatePasswordSucceed() const override { return Recorded<Rx::Unit>("updatePasswordSucceed"); }
    Rx::Observer<Services::Dtos::User> LinkFacebook() const override {
        return Recorded<Services::Dtos::User>("linkFacebook");
    }
    Rx::Observer<Services::Dtos::User> UnlinkFacebook() const override {
        return Recorded<Services::Dtos::User>("unlinkFacebook");
    }
    Rx::Observer<Rx::Unit> FacebookError() const override { return Recorded<Rx::Unit>("facebookError"); }
    Rx::Observer<std::vector<Metagame::Domain::Services::Dto::IapProduct>> IapProductsFetched() const override {
        return Recorded<std::vector<Metagame::Domain::Services::Dto::IapProduct>>("iapProductsFetched");
    }
    Rx::Observer<Rx::Unit> OfferBundleTransactionSuccessful() const override {
        return Recorded<Rx::Unit>("offerBundleTransactionSuccessful");
    }

    Authentication::Delivery::Presentation::StartUpPresenter& StartUpPresenter() const override { return *startUp_; }
    Surface::DashboardPresenter& DashboardPresenter() const override;
    Surface::HomePresenter& HomePresenter() const override;
    Surface::OpponentSelectorPresenter& OpponentSelectorPresenter() const override;
    Surface::MatchesPresenter& MatchesPresenter() const override;
    Surface::SettingsPresenter& SettingsPresenter() const override;
    Surface::TopBarPresenter& TopBarPresenter() const override;
    Surface::OwnProfilePresenter& ProfilePresenter() const override;
    std::shared_ptr<Shell::Audio::UIParticleSystem> UIParticleSystem() const override;
    Surface::HomeView& HomeView() const override;
    Surface::WaitingForOpponentPopupView& WaitingForOpponentPopupView() const override;
    Surface::NoAdsFitter& NoAdsFitter() const override;

    // ---- for a driver or a test ---------------------------------------------------------------------------
    // Everything asked of the presenters, views, particles and input subjects, in order.
    const std::vector<std::string>& Calls() const { return *journal_; }
    // The current set-up's streams and the presenters' events, to push.
    const UserStreams& User() const { return user_; }
    const Events& Pushes() const { return events_; }
    // The users set up, in order, and the matches of the latest fetch.
    const std::vector<Services::Dtos::User>& SetUps() const { return setUps_; }
    const std::vector<Services::Dtos::MatchFetched>& Matches() const { return matches_; }
    bool Initialized() const { return startUp_ != nullptr; }

private:
    struct Parts;

    void Note(std::string call) const { journal_->push_back(std::move(call)); }
    template <class T>
    Rx::Observer<T> Recorded(std::string name) const {
        return Rx::Observer<T>::Create([journal = journal_, name](const T&) { journal->push_back(name); },
                                       [journal = journal_, name](const std::exception_ptr&) {
                                           journal->push_back(name + " failed");
                                       });
    }

    Journal journal_ = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<Shell::Audio::BgmManager> music_;
    std::shared_ptr<Services::DashboardService> dashboardService_;
    Rx::Subject<std::exception_ptr> errorBus_;
    std::unique_ptr<Authentication::Delivery::Presentation::StartUpPresenter> startUp_;
    UserStreams user_;
    Events events_;
    Rx::Subject<Rx::Unit> onReady_;
    // Over the events above.
    std::unique_ptr<Parts> parts_;
    std::vector<Services::Dtos::User> setUps_;
    std::vector<Services::Dtos::MatchFetched> matches_;
    Rx::CompositeDisposable run_;
    Rx::CompositeDisposable perUser_;
};

}  // namespace Korvane::Tallorin::Dashboard::StandIn
