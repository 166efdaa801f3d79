#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Ads/AdsServices.h"
#include "Foundation/Utilities/GameObjectPool.h"
#include "Match/Delivery/Engine/MatchPopups.h"
#include "Match/Delivery/Engine/MatchSummarySwitcher.h"
#include "Match/Delivery/Engine/MatchSummaryView.h"
#include "Match/Delivery/Engine/RoundWordsView.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Prefab.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"
#include "Services/Dtos/MatchFetched.h"
#include "Services/Dtos/RoundFetched.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Shell/Registry/DeviceBackService.h"

namespace Korvane::Tallorin::Match::Delivery::Presentation {

// The screen of one match: fills it from a match and publishes the player's choices.
class MatchSummaryPresenter {
public:
    // Lines of the word list made when the presenter is built.
    static constexpr int WordLinesMadeAtOnce = 100;

    MatchSummaryPresenter(std::shared_ptr<Korvane::Engine::GameObject> root,
                          std::shared_ptr<Engine::MatchSummaryView> matchSummaryView,
                          std::shared_ptr<Engine::MatchSummarySwitcher> matchSummarySwitcher,
                          std::shared_ptr<Engine::RoundWordsView> roundWordsView,
                          std::shared_ptr<Engine::ResignPopUpView> resignPopUpView,
                          std::shared_ptr<Engine::RejectPopUpView> rejectPopUpView,
                          std::shared_ptr<Engine::DiscardPopupView> discardPopupView, Korvane::Engine::Prefab wordRow,
                          std::shared_ptr<Shell::Audio::SFXManager> soundEffects,
                          std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService,
                          std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService,
                          std::shared_ptr<Services::Infrastructure::AdsServices> adsServices);
    ~MatchSummaryPresenter();
    MatchSummaryPresenter(const MatchSummaryPresenter&) = delete;
    MatchSummaryPresenter& operator=(const MatchSummaryPresenter&) = delete;

    // Fills the screen for the match, then emits OnReady.
    void Populate(const Services::Dtos::MatchFetched& match);
    void Present();
    void Close();
    // Opens the word list of the round.
    void PresentRoundSummary(const Services::Dtos::RoundFetched& round);

    Rx::Observable<Rx::Unit> OnReady() const { return onReady_.AsObservable(); }
    Rx::Observable<Rx::Unit> OnResume() const { return onResume_; }
    Rx::Observable<Rx::Unit> OnRematch() const { return onRematch_.AsObservable(); }
    Rx::Observable<Rx::Unit> OnResign() const { return onResign_; }
    Rx::Observable<Rx::Unit> OnReject() const { return onReject_; }
    Rx::Observable<Rx::Unit> OnDiscard() const { return onDiscard_; }
    // Shared: one press is offered to the popups once, whatever the number of subscribers.
    Rx::Observable<Rx::Unit> OnBack() const { return onBack_; }
    Rx::Observable<std::int32_t> OnRoundSelected() const { return onRoundSelected_; }

    static Engine::MatchStatus GetMatchStatus(const Services::Dtos::MatchFetched& match);
    static bool HasPlayerWon(const Services::Dtos::MatchFetched& match);
    // Every word of the round's board with each side's score for it: the player's finds first, then the
    // opponent's, then the rest; longer words first within each; ties keep the board's order.
    static std::vector<Engine::WordEntry> RoundWords(const Services::Dtos::RoundFetched& round);

private:
    void ShowMatchButtons(const Services::Dtos::MatchFetched& match);
    void ShowEndMatchButton(const Services::Dtos::MatchFetched& match);

    std::shared_ptr<Korvane::Engine::GameObject> root_;
    std::shared_ptr<Engine::MatchSummaryView> view_;
    std::shared_ptr<Engine::MatchSummarySwitcher> switcher_;
    std::shared_ptr<Engine::RoundWordsView> roundWords_;
    std::shared_ptr<Engine::ResignPopUpView> resignPopup_;
    std::shared_ptr<Shell::Audio::SFXManager> soundEffects_;
    std::shared_ptr<Shell::Navigation::PopupPresenterService> popups_;
    std::shared_ptr<Services::Infrastructure::AdsServices> ads_;
    std::shared_ptr<Generic::GameObjectPool> wordPool_;
    Maybe<Services::Dtos::MatchFetched> match_;
    std::shared_ptr<Korvane::Audio::AudioSource> entrySound_;
    Rx::Subject<Rx::Unit> onReady_;
    Rx::Subject<Rx::Unit> onRematch_;
    Rx::Observable<Rx::Unit> onResume_, onResign_, onReject_, onDiscard_, onBack_;
    Rx::Observable<std::int32_t> onRoundSelected_;
    Rx::CompositeDisposable subscriptions_;
};

}  // namespace Korvane::Tallorin::Match::Delivery::Presentation
