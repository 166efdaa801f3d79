/*
 * Shows a power-up's tutorial when its button is pressed and the player has not seen it yet, then
 * records it as seen. The seen flags live in state_, filled by a fetch from the account or by
 * SetTutorials. A press is checked against them, opens the tutorial and, one timer tick later, is
 * saved both there and on the account. This runs only while onShowTutorial_ has a subscriber.
 */
#include "Game/Delivery/Presentation/PowerUpsTutorialPresenter.h"

#include <cstdint>

#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {
namespace {

// One tick, the smallest step of a time span: the tutorial's hold comes once the press is over.
constexpr double OneTick = 1e-7;

}  // namespace

PowerUpsTutorialPresenter::PowerUpsTutorialPresenter(std::shared_ptr<Engine::PowerUpsTutorialView> view,
                                                     std::shared_ptr<Engine::HeaderView> headerViewView,
                                                     std::shared_ptr<Engine::PowerUpsView> powerUpsView,
                                                     std::shared_ptr<Engine::SoundEffects> soundEffects,
                                                     std::shared_ptr<Tallorin::Services::AccountService> account)
    : account_(std::move(account)) {
    own_.Add(fetchPowerupsTutorial_.AsObservable()
                 .SelectMany([account = account_](Rx::Unit) {
                     // A failed fetch becomes an empty one: the flags stay as they were, and the
                     // outer stream lives on for the next request.
                     return account->FetchPowerupsTutorial().CatchAll(
                         [](const std::exception_ptr&) { return Rx::Observable<Tutorials>::Empty(); });
                 })
                 .Subscribe([state = state_](const Tutorials& tutorials) { state->tutorials = tutorials; }));

    // The lambdas here use this, so subscriptions to the stream must not outlive the presenter.
    // Share keeps several listeners from each showing and saving the tutorial.
    onShowTutorial_ = powerUpsView->OnUsePowerUp()
                          .Where([this](PowerUp powerUp) { return !HasSeenTutorial(powerUp); })
                          .SelectMany([view](PowerUp powerUp) {
                              view->ShowTutorial(powerUp);
                              // The timer emits a number of its own, so Select puts the power-up
                              // back for the saving step.
                              return Rx::Observable<std::int64_t>::Timer(OneTick, view->Host().Scheduler())
                                  .Select([powerUp](std::int64_t) { return powerUp; });
                          })
                          .Do([this](PowerUp powerUp) { SaveSeenTutorial(powerUp); })
                          .AsUnit()
                          .Share();
    onCloseTutorial_ = view->OnClosePowerUpTutorial()
                           .Do([sounds = soundEffects](Rx::Unit) {
                               if (sounds) sounds->PlayBackButton();
                           })
                           .Share();
    // Help opens the view whatever the flags say and marks nothing as seen.
    onHelp_ = headerViewView->OnHelp()
                  .Do([view, sounds = soundEffects](Rx::Unit) {
                      view->ShowWithSwipe();
                      if (sounds) sounds->PlayStandardButton();
                  })
                  .Share();
}

PowerUpsTutorialPresenter::~PowerUpsTutorialPresenter() {
    own_.Dispose();
}

// With no flags loaded, everything counts as seen and no tutorial opens. Once they are loaded, a
// power-up that is missing from the map or stored as false counts as unseen.
bool PowerUpsTutorialPresenter::HasSeenTutorial(PowerUp powerUp) const {
    const auto& tutorials = state_->tutorials;
    if (tutorials.IsAbsent()) return true;
    const auto seen = tutorials.Value().find(powerUp);
    return seen != tutorials.Value().end() && seen->second;
}

void PowerUpsTutorialPresenter::SetTutorials(const Tutorials& tutorials) {
    state_->tutorials = tutorials;
}

void PowerUpsTutorialPresenter::SaveSeenTutorial(PowerUp powerUp) {
    // Absent flags are not created here: a map with this one entry would make all other power-ups
    // count as unseen. The account is told either way.
    if (state_->tutorials.IsPresent()) state_->tutorials.Value()[powerUp] = true;
    account_->SeeTutorial(powerUp);
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
