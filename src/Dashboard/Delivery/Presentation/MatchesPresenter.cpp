/*
 * Builds the matches tab's streams once in the constructor and refills the tab from every fetched
 * list in Refresh. A clicked item passes through itemClicks_ into matchLoadRequests_, joins the
 * tapped notifications in onRequestMatchLoad_, and from there drives onMatchSelected_. Refresh
 * emits the languages first, then fills the lists, sets the badge and reconnects the clicks, and
 * emits ready_ last. The matches view and its four lists must be set, while sounds, ads, metrics
 * and the navigation bar may be null.
 */
#include "Dashboard/Delivery/Presentation/MatchesPresenter.h"

#include <algorithm>

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

// view_ is declared before the lists and maxPerList_, so it is initialised first and they can be
// read through it. A negative MaxMatchesPerList such as -1 becomes 0, which empties the lists,
// instead of wrapping to a huge size_t.
MatchesPresenter::MatchesPresenter(std::shared_ptr<Engine::MatchesView> matchesView,
                                   std::shared_ptr<Engine::NavigationBarView> navigationBar,
                                   std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics,
                                   std::shared_ptr<Shell::Audio::SFXManager> soundEffects,
                                   std::shared_ptr<Services::Infrastructure::AdsServices> adsServices,
                                   std::shared_ptr<Services::PushNotifications> pushNotifications,
                                   std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService,
                                   std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService)
    : view_(std::move(matchesView)),
      navigationBar_(std::move(navigationBar)),
      sounds_(std::move(soundEffects)),
      playables_(view_->PlayableMatches),
      theirTurn_(view_->TheirTurnMatches),
      pendingForApproval_(view_->PendingForApprovalMatches),
      ended_(view_->EndedMatches),
      maxPerList_(static_cast<std::size_t>(std::max(0, view_->MaxMatchesPerList))) {
    // The stream lambdas below capture these copies rather than the presenter, so they do not
    // depend on its lifetime.
    auto view = view_;
    auto sounds = sounds_;
    auto ads = adsServices;
    auto metrics = navigationMetrics;
    auto popups = popupPresenterService;

    onRefreshMatches_ = view->OnRefresh()
                            .Do([view, sounds](Rx::Unit) {
                                view->ShowBusyScreen();
                                if (sounds) sounds->PlayStandard();
                            })
                            .Share();
    // The focus value is not examined: true and false both raise the overlay, and AsUnit then
    // drops it.
    onAskForMatches_ = view->OnFocus().Do([view](bool) { view->ShowBusyScreen(); }).AsUnit().Share();
    // Shared because it has two uses: its own accessor and the merge into onRequestMatchLoad_.
    onMatchesFromNotifications_ =
        pushNotifications
            ? pushNotifications->OnNotificationTapped()
                  .Select([](const Services::Infrastructure::PushNotification::Notification& tapped) {
                      return tapped.GameId;
                  })
                  .Share()
            : Rx::Observable<std::int64_t>::Never();
    onRequestMatchLoad_ = matchLoadRequests_.AsObservable().Merge(onMatchesFromNotifications_);
    // The banner and the metric belong to this stream; subscribing to onRequestMatchLoad_ alone
    // does not trigger them.
    onMatchSelected_ = onRequestMatchLoad_
                           .Do([ads, metrics](std::int64_t) {
                               if (ads) ads->HideBanner();
                               if (metrics)
                                   metrics->NavigateToMatchSummary(
                                       Shell::Navigation::NavigationMetrics::FromLocation::matchesList);
                           })
                           .AsUnit()
                           .Share();
    std::weak_ptr<Engine::MatchListView> ended = ended_;
    // Every subscription runs its own Do step, so two would play the delete sound twice. The popup
    // is hidden by a separate subscription in own_, which works without a subscriber here.
    onDeletedGames_ = view->DeleteGamesPopup ? view->DeleteGamesPopup->OnAccept().Do([sounds, ended](Rx::Unit) {
        if (sounds) sounds->PlayDelete();
        if (auto list = ended.lock()) list->AddMatches({}, false);
    })
                                             : Rx::Observable<Rx::Unit>::Never();
    onNewGame_ = view->OnNewGame()
                     .Do([sounds, ads, metrics](Rx::Unit) {
                         if (sounds) sounds->PlayStandard();
                         if (ads) ads->HideBanner();
                         if (metrics) metrics->NewGame();
                     })
                     .Share();
    // A given deviceBackService requires a popup service too, since popups is used unchecked. The
    // active check runs first, so presses made on other tabs are not passed on.
    onProcessBack_ = deviceBackService ? deviceBackService->OnBack()
                                             .Where([view](Rx::Unit) { return view->IsActive(); })
                                             .SelectMany([popups](Rx::Unit) { return popups->ProcessBack(); })
                                             .Share()
                                       : Rx::Observable<Rx::Unit>::Never();

    // The delete popup.
    if (auto popup = view->DeleteGamesPopup) {
        std::weak_ptr<Engine::DeleteGamesPopupView> weakPopup = popup;
        own_.Add(view->OnDeleteFinishedGames().Subscribe([sounds, popups, weakPopup](Rx::Unit) {
            if (sounds) sounds->PlayStandard();
            if (auto shown = weakPopup.lock()) popups->PresentPopup(shown);
        }));
        own_.Add(popup->OnCancel().Merge(popup->OnAccept()).Subscribe([popups](Rx::Unit) { popups->HidePopup(); }));
    }
}

MatchesPresenter::~MatchesPresenter() {
    // The item-click handler captures this and writes to matchLoadRequests_, so it must end before
    // the members are destroyed.
    itemClicks_.Dispose();
    own_.Dispose();
}

std::vector<MatchesPresenter::Match> MatchesPresenter::FilterAndSort(const std::vector<Match>& matches) {
    std::vector<Match> kept;
    kept.reserve(matches.size());
    for (const auto& match : matches) {
        if (Match::IsNotExpired(match)) kept.push_back(match);
    }
    // The comparison has to stay strict: with >= two equal dates would each sort before the other,
    // which std::stable_sort does not allow.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Match& a, const Match& b) { return a.LastPlayedDate() > b.LastPlayedDate(); });
    return kept;
}

// The cap is tested before each match, so 0 gives an empty list. With a cap of 2 and passing
// matches at positions 1, 4 and 5, the result is 1 and 4.
template <class Test>
std::vector<MatchesPresenter::Match> MatchesPresenter::FirstOf(const std::vector<Match>& matches, std::size_t cap,
                                                              Test test) {
    std::vector<Match> chosen;
    for (const auto& match : matches) {
        if (chosen.size() >= cap) break;
        if (test(match)) chosen.push_back(match);
    }
    return chosen;
}

void MatchesPresenter::Refresh(const std::vector<Match>& matches) {
    std::vector<std::string> languages;
    // Reads the unfiltered input. Two matches without an opponent in the same language list it
    // twice, and an empty vector is still emitted when there are none.
    for (const auto& match : matches) {
        if (!match.HasOpponentAssigned()) languages.push_back(match.Language());
    }
    withoutOpponentLanguages_.OnNext(languages);

    // Sorted once for all four lists, and the cap applies to each separately: with a cap of 10 and
    // 12 playable matches, the two with the oldest moves are left out.
    const auto sorted = FilterAndSort(matches);
    playables_->AddMatches(FirstOf(sorted, maxPerList_, Match::Playable), true);
    theirTurn_->AddMatches(FirstOf(sorted, maxPerList_, Match::TheirTurn), false);
    pendingForApproval_->AddMatches(FirstOf(sorted, maxPerList_, Match::Pending), false);
    ended_->AddMatches(FirstOf(sorted, maxPerList_, Match::Ended), false);

    // The badge looks at all the sorted matches rather than the capped list, so the cap cannot
    // turn it off.
    if (navigationBar_)
        navigationBar_->SetMatchNotification(std::any_of(sorted.begin(), sorted.end(), Match::Playable));

    auto sounds = sounds_;
    // Set disposes the subscription of the previous Refresh; if they piled up, one click after
    // three refreshes would send three load requests.
    itemClicks_.Set(Rx::Observable<std::int64_t>::Merge({playables_->OnMatchesClicked(),
                                                          theirTurn_->OnMatchesClicked(),
                                                          pendingForApproval_->OnMatchesClicked(),
                                                          ended_->OnMatchesClicked()})
                        .Subscribe([this, sounds](std::int64_t id) {
                            if (sounds) sounds->PlayStandard();
                            matchLoadRequests_.OnNext(id);
                        }));

    // The matches are shown before ready_ is emitted, so its subscribers see the finished tab.
    view_->ShowMatches();
    ready_.OnNext(Rx::unit);
}

// Only hides the view. The subscriptions stay, so tapped notifications still lead to load requests
// while the tab is closed.
void MatchesPresenter::Close() {
    view_->Hide();
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
