#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Ads/AdsServices.h"
#include "Dashboard/Delivery/Engine/MatchListView.h"
#include "Dashboard/Delivery/Engine/MatchesView.h"
#include "Dashboard/Delivery/Engine/NavigationBarView.h"
#include "Notifications/Game/PushNotifications.h"
#include "Platform/Rx/Rx.h"
#include "Services/Dtos/MatchFetched.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/NavigationMetrics.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Shell/Registry/DeviceBackService.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

// The matches tab: shows each fetched match list in four capped lists (playable, their turn, pending approval,
// ended), newest move first and without expired matches; lights the navigation bar's matches badge; and turns
// the tab's touches into requests for the dashboard (refresh, open a match, delete the ended ones, new game).
class MatchesPresenter {
public:
    using Match = Services::Dtos::MatchFetched;

    MatchesPresenter(std::shared_ptr<Engine::MatchesView> matchesView,
                     std::shared_ptr<Engine::NavigationBarView> navigationBar,
                     std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics,
                     std::shared_ptr<Shell::Audio::SFXManager> soundEffects,
                     std::shared_ptr<Services::Infrastructure::AdsServices> adsServices,
                     std::shared_ptr<Services::PushNotifications> pushNotifications,
                     std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService,
                     std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService);
    ~MatchesPresenter();
    MatchesPresenter(const MatchesPresenter&) = delete;
    MatchesPresenter& operator=(const MatchesPresenter&) = delete;

    // Shows a fetched match list: every list rebuilt, then OnReady.
    void Refresh(const std::vector<Match>& matches);
    // Hides the tab.
    void Close();

    // The list pulled down past the threshold: busy overlay, standard sound.
    Rx::Observable<Rx::Unit> OnRefreshMatches() const { return onRefreshMatches_; }
    // The launch and every regained focus while the tab is showing: busy overlay.
    Rx::Observable<Rx::Unit> OnAskForMatches() const { return onAskForMatches_; }
    // The match of each tapped push notification.
    Rx::Observable<std::int64_t> OnMatchesFromNotifications() const { return onMatchesFromNotifications_; }
    // A clicked item's match or a tapped notification's.
    Rx::Observable<std::int64_t> OnRequestMatchLoad() const { return onRequestMatchLoad_; }
    // Each match-load request: banners hidden, the match-summary metric sent.
    Rx::Observable<Rx::Unit> OnMatchSelected() const { return onMatchSelected_; }
    // The delete popup accepted: delete sound, the ended list emptied at once. Not shared.
    Rx::Observable<Rx::Unit> OnDeletedGames() const { return onDeletedGames_; }
    Rx::Observable<Rx::Unit> OnReady() const { return ready_.AsObservable(); }
    // At the start of each Refresh: the language of every received match without an opponent, in received
    // order, ended and expired ones included.
    Rx::Observable<std::vector<std::string>> MatchesWithoutOpponentLanguages() const {
        return withoutOpponentLanguages_.AsObservable();
    }
    // The top bar's new game: standard sound, banners hidden, the new-game metric sent.
    Rx::Observable<Rx::Unit> OnNewGame() const { return onNewGame_; }
    // The back key while the tab is active and no popup took it.
    Rx::Observable<Rx::Unit> OnProcessBack() const { return onProcessBack_; }

    // The matches that are listed: not expired, newest move first (equal dates in received order).
    static std::vector<Match> FilterAndSort(const std::vector<Match>& matches);

private:
    // The first `cap` matches that pass the test, in order.
    template <class Test>
    static std::vector<Match> FirstOf(const std::vector<Match>& matches, std::size_t cap, Test test);

    std::shared_ptr<Engine::MatchesView> view_;
    std::shared_ptr<Engine::NavigationBarView> navigationBar_;
    std::shared_ptr<Shell::Audio::SFXManager> sounds_;
    std::shared_ptr<Engine::MatchListView> playables_, theirTurn_, pendingForApproval_, ended_;
    std::size_t maxPerList_ = 10;

    Rx::Subject<std::vector<std::string>> withoutOpponentLanguages_;
    Rx::Subject<std::int64_t> matchLoadRequests_;
    Rx::Subject<Rx::Unit> ready_;

    Rx::Observable<Rx::Unit> onRefreshMatches_, onAskForMatches_;
    Rx::Observable<std::int64_t> onMatchesFromNotifications_, onRequestMatchLoad_;
    Rx::Observable<Rx::Unit> onMatchSelected_, onDeletedGames_, onNewGame_, onProcessBack_;

    Rx::SerialDisposable itemClicks_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
