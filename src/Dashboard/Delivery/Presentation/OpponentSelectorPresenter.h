#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Authentication/Delivery/Engine/BusyScreenView.h"
#include "Dashboard/Delivery/Engine/ChangeLanguageView.h"
#include "Dashboard/Delivery/Engine/OpponentSelectorView.h"
#include "Dashboard/Delivery/Engine/WaitingForOpponentPopupView.h"
#include "Dashboard/Delivery/Presentation/NewGame.h"
#include "Dashboard/EngineUIParticleSystem.h"
#include "Platform/Rx/Rx.h"
#include "Services/Dtos/User.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/NavigationMetrics.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Shell/Registry/DeviceBackService.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

// The new-game screen: the player picks the random opponent or a friend and a board language and presses play.
// A random match is refused in a language in which one already waits for an opponent: the waiting popup opens
// instead and suggests the stories. The friend grid only grows as friend lists arrive.
class OpponentSelectorPresenter {
public:
    OpponentSelectorPresenter(Rx::Observable<std::vector<std::string>> matchesWithoutOpponentLanguages,
                              std::shared_ptr<Engine::OpponentSelectorView> opponentSelectorView,
                              std::shared_ptr<Engine::WaitingForOpponentPopupView> waitingForOpponentPopup,
                              std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> gridBusyScreen,
                              std::shared_ptr<Engine::ChangeLanguageView> changeLanguageView,
                              std::shared_ptr<Shell::Audio::SFXManager> soundEffects,
                              std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics,
                              std::shared_ptr<EngineUIParticleSystem> particles,
                              std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService,
                              std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService);
    ~OpponentSelectorPresenter();
    OpponentSelectorPresenter(const OpponentSelectorPresenter&) = delete;
    OpponentSelectorPresenter& operator=(const OpponentSelectorPresenter&) = delete;

    // Every fetched friend list.
    Rx::Observer<std::vector<Services::Dtos::User>> LoadFriends() const { return loadFriends_.AsObserver(); }

    void PresentFromMatches();
    void PresentFromDashboard();
    // Closes the language dropdown, then hides the screen.
    void Close();
    // Shares "<translated kv3_share_link> - <link>" through the share sheet.
    void ShareWithFriend(const std::string& link);
    // Empties the grid and hides every friend entry (log-out).
    void ClearOpponentSelector();

    // Play allowed: the opponent's id (0 random). The new-game sound plays on every play that forms a new game.
    Rx::Observable<std::int64_t> OnNewGame() const { return onNewGame_; }
    // The invitation button: standard sound, the invite metric.
    Rx::Observable<Rx::Unit> OnShareButton() const { return onShareButton_; }
    // Back (button or device key) when opened from the matches tab, respectively from home: back sound.
    Rx::Observable<Rx::Unit> OnBackToMatches() const { return onBackToMatches_; }
    Rx::Observable<Rx::Unit> OnBackToDashboard() const { return onBackToDashboard_; }
    // The waiting popup's stories suggestion: the stories metric, the popup hidden.
    Rx::Observable<Rx::Unit> OnStories() const { return onStories_; }
    // The new game formed at each play: from the selection, the chosen language and the waiting languages.
    Rx::Observable<NewGame> OnNewGameRequested() const { return onNewGameRequested_; }

    bool FromMatches() const { return fromMatches_; }

private:
    void PopulateFriendList(const std::vector<Services::Dtos::User>& users);

    std::shared_ptr<Engine::OpponentSelectorView> view_;
    std::shared_ptr<Engine::ChangeLanguageView> languageSelector_;
    std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> busy_;
    std::shared_ptr<EngineUIParticleSystem> particles_;
    Rx::Subject<std::vector<Services::Dtos::User>> loadFriends_;
    bool fromMatches_ = false;
    std::string latestLanguage_;
    std::optional<std::vector<std::string>> latestWaitingLanguages_;

    Rx::Observable<NewGame> onNewGameRequested_;
    Rx::Observable<std::int64_t> onNewGame_;
    Rx::Observable<Rx::Unit> onShareButton_, onBackToMatches_, onBackToDashboard_, onStories_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
