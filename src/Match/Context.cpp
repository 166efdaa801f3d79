/*
 * Joins the match screens, the match domain and the metrics through streams. SetScene stores the
 * views, Initialize builds the presenters and the core over them, and Setup subscribes for one
 * signed-in user, so the calls have to come in that order; Setup may then be repeated for the next
 * user. Presses and outside inputs go to the core as commands, and the core's events come back to
 * fill the presenters, feed the metrics or announce a new turn. The subscriptions share one
 * container, which Setup empties and OnDestroy ends.
 */
#include "Match/Context.h"

namespace Korvane::Tallorin::Match {

using Domain::Dtos::Turn;
using Tallorin::Services::Dtos::MatchFetched;
using Tallorin::Services::Dtos::MatchInfo;
using Tallorin::Services::Dtos::Opponent;
using Tallorin::Services::Dtos::Profile;
using Tallorin::Services::Dtos::RoundFetched;
using Tallorin::Services::Dtos::User;

void Context::SetScene(const Delivery::Engine::MatchScreens& screens,
                       std::shared_ptr<Shell::Audio::SFXManager> sounds) {
    MatchSummaryView = screens.Summary;
    MatchSummarySwitcher = screens.Switcher;
    SummaryProfilesView = screens.SummaryProfiles;
    MatchSummaryRewardView = screens.Reward;
    RoundWordsView = screens.RoundWords;
    WordScoreItem = screens.WordRow;
    ResignPopUpView = screens.ResignPopUp;
    RejectPopUpView = screens.RejectPopUp;
    DiscardPopupView = screens.DiscardPopup;
    OpponentProfileView = screens.OpponentProfile;
    ProfileView = screens.Profile;
    SoundEffects = std::move(sounds);
    Animator = screens.Animator;
}

void Context::Initialize(const MatchServices& services) {
    // The copy keeps the shared services alive beyond this call, since Setup reads the metrics and
    // the ads from it later; s refers to the stored copy, not to the argument.
    services_ = services;
    const auto& s = services_;
    opponentProfile_ = std::make_unique<Delivery::Presentation::ProfilePresenter>(
        OpponentProfileView, s.LocalizationService, SoundEffects, s.AdsServices, s.DeviceBackService);
    playerProfile_ = std::make_unique<Delivery::Presentation::ProfilePresenter>(
        ProfileView, s.LocalizationService, SoundEffects, s.AdsServices, s.DeviceBackService);
    core_ = std::make_unique<Domain::Core>(s.ErrorBus, s.IgnorableErrorBus, s.MatchService, s.TurnService,
                                           s.SocialService, s.CredentialsService, s.BadgeService);
    summaryReward_ =
        std::make_unique<Delivery::Presentation::SummaryRewardPresenter>(MatchSummaryRewardView, MatchSummarySwitcher);
    summaryProfiles_ = std::make_unique<Delivery::Presentation::SummaryProfilesPresenter>(
        SummaryProfilesView, MatchSummaryView, SoundEffects);
    matchSummary_ = std::make_unique<Delivery::Presentation::MatchSummaryPresenter>(
        ObjectPtr(), MatchSummaryView, MatchSummarySwitcher, RoundWordsView, ResignPopUpView, RejectPopUpView,
        DiscardPopupView, WordScoreItem, SoundEffects, s.DeviceBackService, s.PopupPresenterService, s.AdsServices);
    roundSummary_ = std::make_unique<Delivery::Presentation::RoundSummaryPresenter>(MatchSummaryView);
}

void Context::Keep(const Rx::Disposable& subscription) {
    subscriptions_.Add(subscription);
    // Only Setup takes the count back to zero, so one full run leaves 22, in step with the
    // numbered groups there. A subscription added to the container directly would be disposed with
    // the rest but missing here.
    ++subscriptionCount_;
}

void Context::FillSummaries(const MatchFetched& match) {
    // The summary's ready event, which navigation waits for, goes out inside the first of these.
    matchSummary_->Populate(match);
    // Whatever runs synchronously on that event comes before the profiles, the reward and the
    // round presenter have the new match.
    summaryProfiles_->Populate(match);
    summaryReward_->Populate(match);
    roundSummary_->Populate(match);
}

void Context::Setup(const User& signedIn) {
    // Clear ends the old subscriptions but leaves the container open for new ones. Without it the
    // former user's handlers would go on beside the new ones, and one resign press would send two
    // commands and two metrics.
    subscriptions_.Clear();
    subscriptionCount_ = 0;
    auto& core = *core_;
    auto& summary = *matchSummary_;
    // A copy shared by both profile handlers, which outlives the signedIn reference. Later changes
    // to the user reach the profile screens only after another Setup.
    const auto user = std::make_shared<const User>(signedIn);
    const auto metrics = services_.MatchMetrics;
    const auto language = matchLanguage_;

    // Until the first Setup these three are streams that never emit, so a caller who took one
    // earlier hears nothing and has to ask for it again afterwards.
    onMatchResigned_ = core.OnMatchResigned();
    onMatchRejected_ = core.OnMatchRejected();
    onBackWithReloading_ = summary.OnBack();

    // 1-4: the inputs reach the core.
    Keep(onNewGame_.AsObservable()
             .Select([language](const std::pair<std::string, std::int64_t>& game) {
                 // Select runs before the observer, so the language is out before the turn is
                 // asked for: the pair ("en", 7) sends "en" on the language stream, then starts a
                 // first turn with "en" and opponent 7.
                 language.OnNext(game.first);
                 return MatchInfo::Create(game.first, Opponent::Create(game.second));
             })
             .Subscribe([start = core.StartFirstTurn()](const MatchInfo& info) { start.OnNext(info); }));
    Keep(finishTurn_.Subscribe(
        [finish = core.FinishTurn()](const Domain::Dtos::TurnFinished& turn) { finish.OnNext(turn); }));
    Keep(showMatch_.Subscribe([select = core.SelectMatch()](const MatchFetched& match) { select.OnNext(match); }));
    Keep(resignMatch_.Subscribe([resign = core.ResignMatch()](Rx::Unit) { resign.OnNext(Rx::unit); }));

    // 5-7: turns out, summaries filled, word lists opened.
    Keep(core.OnTurnStarted().Subscribe([ads = services_.AdsServices, newTurn = onNewTurn_](const Turn& turn) {
        ads->LoadInterstitial(ClassicInterstitial);
        newTurn.OnNext(turn);
    }));
    Keep(core.OnMatchSelected().Subscribe([this](const MatchFetched& match) { FillSummaries(match); }));
    // The handler holds a plain reference to the presenter, so that object has to last as long as
    // the wiring; subscriptions_ is declared after the presenters and is therefore destroyed
    // before them.
    Keep(core.OnRoundSelected().Subscribe(
        [&summary](const RoundFetched& round) { summary.PresentRoundSummary(round); }));

    // 8-11: metrics.
    Keep(core.OnMatchFinished().Subscribe([metrics](const MatchFetched& match) { metrics->MatchEnded(match); }));
    Keep(core.OnTurnFinished().Subscribe([metrics](const MatchFetched& match) { metrics->TurnFinished(match); }));
    Keep(core.OnMatchStarted().Subscribe([metrics](const MatchFetched& match) { metrics->StartNewMatch(match); }));
    Keep(core.OnRoundSelected().Subscribe(
        [navigation = services_.NavigationMetrics](const RoundFetched&) { navigation->RoundWordsPopup(); }));

    // 12-16: the profile screens and the round rows.
    Keep(core.OnProfileFetched().Subscribe(
        [this, user](const Profile& profile) { playerProfile_->Populate(profile, user->Email); }));
    Keep(core.OnOpponentProfileFetched().Subscribe([this, user](const Profile& profile) {
        opponentProfile_->PopulateOpponent(profile, user->FacebookName, user->Username, user->IsShowingFacebookName);
    }));
    Keep(summaryProfiles_->OnPlayerProfile().Subscribe(
        [fetch = core.FetchProfile()](Rx::Unit) { fetch.OnNext(Rx::unit); }));
    Keep(summaryProfiles_->OnOpponentProfile().Subscribe(
        [fetch = core.FetchOpponentProfile()](std::int64_t id) { fetch.OnNext(id); }));
    Keep(summary.OnRoundSelected().Subscribe(
        [select = core.SelectRound()](std::int32_t round) { select.OnNext(round); }));

    // 17-19: the summary's confirmations; a discard travels the resign command.
    Keep(summary.OnResign().Subscribe([metrics, resign = core.ResignMatch()](Rx::Unit) {
        metrics->MatchResigned(MatchSummary);
        resign.OnNext(Rx::unit);
    }));
    Keep(summary.OnReject().Subscribe([metrics, reject = core.RejectMatch()](Rx::Unit) {
        metrics->MatchRejected(MatchSummary);
        reject.OnNext(Rx::unit);
    }));
    Keep(summary.OnDiscard().Subscribe([metrics, resign = core.ResignMatch()](Rx::Unit) {
        metrics->MatchDiscarded(MatchSummary);
        resign.OnNext(Rx::unit);
    }));

    // 20-21: rematch and play act on the match the summary shows: the last one that filled it under this wiring,
    // a match picked on the dashboard or one fetched again after a posted turn (a new game's match reaches the
    // summary only that way). Before any, a press does nothing.
    const auto shown = core.OnMatchSelected();
    const auto lastShown = [](Rx::Unit, const MatchFetched& match) { return match; };
    Keep(summary.OnRematch()
             .WithLatestFrom(shown, lastShown)
             .Subscribe([language, start = core.StartFirstTurn()](const MatchFetched& match) {
                 // Rematch takes only the language and the opponent's id from the shown match and
                 // goes through the first-turn command, as a new game does. Play, below, hands the
                 // whole match to StartTurn instead.
                 language.OnNext(match.Language());
                 start.OnNext(MatchInfo::Create(match.Language(), Opponent::Create(match.Opponent().Id)));
             }));
    Keep(summary.OnResume()
             .WithLatestFrom(shown, lastShown)
             .Subscribe(
                 [language, gameplay = services_.GameplayMetrics, start = core.StartTurn()](const MatchFetched& match) {
                     language.OnNext(match.Language());
                     gameplay->PlayGame(match.Turn());
                     start.OnNext(match);
                 }));

    // 22: back from either profile screen to the summary.
    Keep(playerProfile_->OnBackToMatchSummary()
             .Merge(opponentProfile_->OnBackToMatchSummary())
             .Subscribe([animator = Animator](Rx::Unit) {
                 // The animator is captured as it stood at Setup, so one assigned later is used
                 // only after the next Setup; with none, the press does nothing.
                 if (animator) animator->SetTrigger(ResetTrigger);
             }));
}

void Context::OnDestroy() {
    // Final, unlike the Clear in Setup: a disposed container ends whatever is added to it later,
    // so this context cannot be wired again.
    subscriptions_.Dispose();
}

}  // namespace Korvane::Tallorin::Match
