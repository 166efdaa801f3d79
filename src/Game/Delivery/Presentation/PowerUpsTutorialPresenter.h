#pragma once

#include <map>
#include <memory>

#include "Common/Game/SoundEffects.h"
#include "Game/Delivery/Engine/HeaderView.h"
#include "Game/Delivery/Engine/PowerUpsTutorialView.h"
#include "Game/Delivery/Engine/PowerUpsView.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"
#include "Services/AccountService.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The power-up tutorial: shown at the first use of each power-up, and on the header's help button.
class PowerUpsTutorialPresenter {
public:
    using PowerUp = Engine::PowerUpsView::PowerUp;
    using Tutorials = std::map<PowerUp, bool>;

    PowerUpsTutorialPresenter(std::shared_ptr<Engine::PowerUpsTutorialView> view,
                              std::shared_ptr<Engine::HeaderView> headerViewView,
                              std::shared_ptr<Engine::PowerUpsView> powerUpsView,
                              std::shared_ptr<Engine::SoundEffects> soundEffects,
                              std::shared_ptr<Tallorin::Services::AccountService> account);
    ~PowerUpsTutorialPresenter();
    PowerUpsTutorialPresenter(const PowerUpsTutorialPresenter&) = delete;
    PowerUpsTutorialPresenter& operator=(const PowerUpsTutorialPresenter&) = delete;

    // Each value fetches which tutorials the account has seen; a failed fetch keeps what was known.
    Rx::Observer<Rx::Unit> FetchPowerupsTutorial() const { return fetchPowerupsTutorial_.AsObserver(); }
    // Shared: a press of a power-up whose tutorial is not seen yet opened the tutorial at its slide.
    const Rx::Observable<Rx::Unit>& OnShowTutorial() const { return onShowTutorial_; }
    // Shared: the tutorial's close button.
    const Rx::Observable<Rx::Unit>& OnCloseTutorial() const { return onCloseTutorial_; }
    // Shared: the header's help button opened every slide.
    const Rx::Observable<Rx::Unit>& OnHelp() const { return onHelp_; }

    // Unknown until the first fetch answered: then no tutorial is shown, so that a slow or failed fetch never
    // stops play.
    bool HasSeenTutorial(PowerUp powerUp) const;
    void SetTutorials(const Tutorials& tutorials);
    // Marks the tutorial seen here at once, and on the account.
    void SaveSeenTutorial(PowerUp powerUp);
    const Maybe<Tutorials>& PowerupsTutorial() const { return state_->tutorials; }

private:
    struct State {
        Maybe<Tutorials> tutorials;
    };

    std::shared_ptr<Tallorin::Services::AccountService> account_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    Rx::Subject<Rx::Unit> fetchPowerupsTutorial_;
    Rx::Observable<Rx::Unit> onShowTutorial_;
    Rx::Observable<Rx::Unit> onCloseTutorial_;
    Rx::Observable<Rx::Unit> onHelp_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
