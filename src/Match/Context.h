#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Ads/AdsServices.h"
#include "Game/Infrastructure/GameplayMetrics.h"
#include "Match/Delivery/Engine/MatchScreens.h"
#include "Match/Delivery/Presentation/MatchSummaryPresenter.h"
#include "Match/Delivery/Presentation/ProfilePresenter.h"
#include "Match/Delivery/Presentation/RoundSummaryPresenter.h"
#include "Match/Delivery/Presentation/SummaryProfilesPresenter.h"
#include "Match/Delivery/Presentation/SummaryRewardPresenter.h"
#include "Match/Domain/Core.h"
#include "Match/Domain/Services/MatchMetrics.h"
#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Services/Dtos/User.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/NavigationMetrics.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Shell/Registry/DeviceBackService.h"
#include "Shell/Registry/LocalizationService.h"

namespace Korvane::Tallorin::Match {

// What the match feature takes from the service registry.
struct MatchServices {
    std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> AdsServices;
    std::shared_ptr<Domain::Services::MatchMetrics> MatchMetrics;
    std::shared_ptr<Shell::Navigation::NavigationMetrics> NavigationMetrics;
    std::shared_ptr<Game::Infrastructure::GameplayMetrics> GameplayMetrics;
    std::shared_ptr<Tallorin::Services::SocialService> SocialService;
    std::shared_ptr<Domain::Services::TurnService> TurnService;
    std::shared_ptr<Tallorin::Services::MatchService> MatchService;
    std::shared_ptr<Tallorin::Services::CredentialsService> CredentialsService;
    std::shared_ptr<Stories::Services::BadgeService> BadgeService;
    std::shared_ptr<Shell::Registry::DeviceBackService> DeviceBackService;
    std::shared_ptr<Shell::Navigation::PopupPresenterService> PopupPresenterService;
    std::shared_ptr<Shell::Registry::LocalizationService> LocalizationService;
    Rx::Observer<std::exception_ptr> ErrorBus;
    Rx::Observer<std::exception_ptr> IgnorableErrorBus;
};

// The composition root of the two-player match feature: it builds the match screens' presenters and the match
// domain once, and wires them, the metrics and its own inputs and outputs for every signed-in user.
class Context final : public Korvane::Engine::Component {
public:
    static constexpr const char* MatchSummary = "match_summary";
    static constexpr const char* ResetTrigger = "Reset";
    static constexpr const char* ClassicInterstitial = "interstitial_classic";

    // Scene settings.
    std::shared_ptr<Delivery::Engine::MatchSummaryView> MatchSummaryView;
    std::shared_ptr<Delivery::Engine::MatchSummarySwitcher> MatchSummarySwitcher;
    std::shared_ptr<Delivery::Engine::SummaryProfilesView> SummaryProfilesView;
    std::shared_ptr<Delivery::Engine::MatchSummaryRewardView> MatchSummaryRewardView;
    std::shared_ptr<Delivery::Engine::RoundWordsView> RoundWordsView;
    Korvane::Engine::Prefab WordScoreItem;  // the template of one line of the word list
    std::shared_ptr<Delivery::Engine::ResignPopUpView> ResignPopUpView;
    std::shared_ptr<Delivery::Engine::RejectPopUpView> RejectPopUpView;
    std::shared_ptr<Delivery::Engine::DiscardPopupView> DiscardPopupView;
    std::shared_ptr<Delivery::Engine::ProfileView> OpponentProfileView;
    std::shared_ptr<Delivery::Engine::ProfileView> ProfileView;
    std::shared_ptr<Shell::Audio::SFXManager> SoundEffects;
    std::shared_ptr<Ui::Animator> Animator;

    // The scene references from the assembled match screens (the context sits on their root).
    void SetScene(const Delivery::Engine::MatchScreens& screens, std::shared_ptr<Shell::Audio::SFXManager> sounds);
    // Once: the presenters and the core.
    void Initialize(const MatchServices& services);
    // For every signed-in user: the previous wiring is disposed, then the feature is wired again for this user.
    void Setup(const Tallorin::Services::Dtos::User& user);

    // Inputs: (board language, opponent id; 0 for a random opponent), a played round, a match picked and
    // fetched by the dashboard, the game screen's resign.
    Rx::Observer<std::pair<std::string, std::int64_t>> OnNewGame() const { return onNewGame_; }
    Rx::Observer<Domain::Dtos::TurnFinished> FinishTurn() const { return finishTurn_; }
    Rx::Observer<Tallorin::Services::Dtos::MatchFetched> ShowMatch() const { return showMatch_; }
    Rx::Observer<Rx::Unit> ResignMatch() const { return resignMatch_; }

    // Outputs.
    Rx::Observable<std::string> MatchLanguage() const { return matchLanguage_.AsObservable(); }
    Rx::Observable<Domain::Dtos::Turn> OnNewTurn() const { return onNewTurn_.AsObservable(); }
    // Set by Setup.
    Rx::Observable<Rx::Unit> OnMatchResigned() const { return onMatchResigned_; }
    Rx::Observable<Rx::Unit> OnMatchRejected() const { return onMatchRejected_; }
    Rx::Observable<Rx::Unit> OnBackWithReloading() const { return onBackWithReloading_; }

    // The presenters, for navigation; set by Initialize.
    Delivery::Presentation::MatchSummaryPresenter& MatchSummaryPresenter() const { return *matchSummary_; }
    Delivery::Presentation::ProfilePresenter& OpponentProfilePresenter() const { return *opponentProfile_; }
    Delivery::Presentation::ProfilePresenter& PlayerProfilePresenter() const { return *playerProfile_; }
    Delivery::Presentation::SummaryProfilesPresenter& SummaryProfilesPresenter() const { return *summaryProfiles_; }
    Delivery::Presentation::SummaryRewardPresenter& SummaryRewardPresenter() const { return *summaryReward_; }
    Delivery::Presentation::RoundSummaryPresenter& RoundSummaryPresenter() const { return *roundSummary_; }

    // The wiring of the current user: 22 subscriptions after the first Setup.
    std::size_t Subscriptions() const { return subscriptionCount_; }

protected:
    void OnDestroy() override;

private:
    void Keep(const Rx::Disposable& subscription);
    void FillSummaries(const Tallorin::Services::Dtos::MatchFetched& match);

    Rx::Subject<std::pair<std::string, std::int64_t>> onNewGame_;
    Rx::Subject<Domain::Dtos::TurnFinished> finishTurn_;
    Rx::Subject<Tallorin::Services::Dtos::MatchFetched> showMatch_;
    Rx::Subject<Rx::Unit> resignMatch_;
    Rx::Subject<std::string> matchLanguage_;
    Rx::Subject<Domain::Dtos::Turn> onNewTurn_;
    Rx::Observable<Rx::Unit> onMatchResigned_ = Rx::Observable<Rx::Unit>::Never();
    Rx::Observable<Rx::Unit> onMatchRejected_ = Rx::Observable<Rx::Unit>::Never();
    Rx::Observable<Rx::Unit> onBackWithReloading_ = Rx::Observable<Rx::Unit>::Never();

    MatchServices services_;
    std::unique_ptr<Delivery::Presentation::ProfilePresenter> opponentProfile_;
    std::unique_ptr<Delivery::Presentation::ProfilePresenter> playerProfile_;
    std::unique_ptr<Domain::Core> core_;
    std::unique_ptr<Delivery::Presentation::SummaryRewardPresenter> summaryReward_;
    std::unique_ptr<Delivery::Presentation::SummaryProfilesPresenter> summaryProfiles_;
    std::unique_ptr<Delivery::Presentation::MatchSummaryPresenter> matchSummary_;
    std::unique_ptr<Delivery::Presentation::RoundSummaryPresenter> roundSummary_;
    Rx::CompositeDisposable subscriptions_;
    std::size_t subscriptionCount_ = 0;
};

}  // namespace Korvane::Tallorin::Match
