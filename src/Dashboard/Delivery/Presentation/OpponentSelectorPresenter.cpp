/*
 * Turns the new-game screen's taps, the chosen language and the waiting languages into requests
 * for a match. Each play becomes a NewGame built from the latest remembered values: an allowed one
 * clears the grid and emits the opponent's id, a refused one opens the waiting popup. Back taps
 * are routed by fromMatches_, which the two Present methods set. Friend lists pushed into
 * loadFriends_ are merged into the grid, and each of them lifts the grid's busy screen.
 */
#include "Dashboard/Delivery/Presentation/OpponentSelectorPresenter.h"

#include <algorithm>

#include "Dashboard/Delivery/Engine/DisplayTexts.h"
#include "Platform/Native/ShareSheet.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

OpponentSelectorPresenter::OpponentSelectorPresenter(
    Rx::Observable<std::vector<std::string>> matchesWithoutOpponentLanguages,
    std::shared_ptr<Engine::OpponentSelectorView> opponentSelectorView,
    std::shared_ptr<Engine::WaitingForOpponentPopupView> waitingForOpponentPopup,
    std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> gridBusyScreen,
    std::shared_ptr<Engine::ChangeLanguageView> changeLanguageView, std::shared_ptr<Shell::Audio::SFXManager> soundEffects,
    std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics,
    std::shared_ptr<EngineUIParticleSystem> particles,
    std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService,
    std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService)
    : view_(std::move(opponentSelectorView)),
      languageSelector_(std::move(changeLanguageView)),
      busy_(std::move(gridBusyScreen)),
      particles_(std::move(particles)) {
    // The handlers below copy these locals, because the parameters do not outlive the constructor.
    // Sounds, metrics, the busy screen, the particles and the device back service may be null and
    // are checked; the view, the chooser, the waiting popup and the popup service are required.
    auto view = view_;
    auto chooser = languageSelector_;
    auto sounds = std::move(soundEffects);
    auto metrics = std::move(navigationMetrics);
    auto popups = std::move(popupPresenterService);
    auto waiting = std::move(waitingForOpponentPopup);
    const auto standardSound = [sounds](const auto&) {
        if (sounds) sounds->PlayStandard();
    };

    // The grid waits for the first friend list.
    if (busy_) busy_->Show();
    view->Initialize();

    // The chooser: its default at once, then every choice; each plays the standard sound, and so does the header.
    own_.Add(chooser->OnLanguageSelected().Subscribe([this, sounds](const std::string& language) {
        latestLanguage_ = language;
        if (sounds) sounds->PlayStandard();
    }));
    own_.Add(chooser->OnHeader().Subscribe(standardSound));
    // The optional stays empty until the first list arrives, and the play filter tests exactly
    // that. An empty list also counts as arrived and then refuses nothing.
    own_.Add(matchesWithoutOpponentLanguages.Subscribe(
        [this](const std::vector<std::string>& languages) { latestWaitingLanguages_ = languages; }));

    onShareButton_ = view->OnShareButton()
                         .Do([sounds, metrics](Rx::Unit) {
                             if (sounds) sounds->PlayStandard();
                             if (metrics) metrics->InviteFriends();
                         })
                         .Share();

    // Back: the device key counts while the screen shows and no popup takes it.
    auto deviceBack = deviceBackService ? deviceBackService->OnBack()
                                              .Where([view](Rx::Unit) { return view->IsActive(); })
                                              .SelectMany([popups](Rx::Unit) { return popups->ProcessBack(); })
                                        : Rx::Observable<Rx::Unit>::Never();
    auto back = deviceBack.Merge(view->OnBack()).Share();
    const auto backSound = [sounds](Rx::Unit) {
        if (sounds) sounds->PlayBack();
    };
    // The flag is read when the back event comes, so the route follows whichever Present method
    // ran last. Share sits after the sound, so several subscribers at once still give one sound
    // per tap.
    onBackToMatches_ = back.Where([this](Rx::Unit) { return fromMatches_; }).Do(backSound).Share();
    onBackToDashboard_ = back.Where([this](Rx::Unit) { return !fromMatches_; }).Do(backSound).Share();

    onStories_ = waiting->OnStories()
                     .Do([metrics, popups](Rx::Unit) {
                         if (metrics) metrics->NavigateToStories();
                         popups->HidePopup();
                     })
                     .Share();

    // Play: the selected opponent with the latest language and the latest waiting languages; until the matches
    // list has been shown once, a play does nothing at all.
    onNewGameRequested_ = view->OnPlay()
                              .Where([this](std::int64_t) { return latestWaitingLanguages_.has_value(); })
                              .Select([this](std::int64_t id) {
                                  // The filter just above guarantees that the optional holds a
                                  // list here.
                                  return NewGame::Create(id, latestLanguage_, *latestWaitingLanguages_);
                              });
    // The sound sits before the filter, so a refused play sounds too while this stream has a
    // subscriber. The grid is cleared before the id reaches the caller.
    onNewGame_ = onNewGameRequested_
                     .Do([sounds](const NewGame&) {
                         if (sounds) sounds->PlayNewGame();
                     })
                     .Where([](const NewGame& game) { return game.CanCreateMatch(); })
                     .Do([view](const NewGame&) { view->ClearGrid(); })
                     .Select([](const NewGame& game) { return game.Id; })
                     .Share();
    // Takes the plays that the filter above drops, through its own subscription, so the popup
    // opens even if nobody listens to onNewGame_. With "en" waiting, a play of id 0 in "en" lands
    // here, while id 42 in "en" goes through.
    std::weak_ptr<Engine::WaitingForOpponentPopupView> weakWaiting = waiting;
    own_.Add(onNewGameRequested_.Where([](const NewGame& game) { return !game.CanCreateMatch(); })
                 .Subscribe([popups, weakWaiting](const NewGame&) {
                     if (auto popup = weakWaiting.lock()) popups->PresentPopup(popup);
                 }));

    own_.Add(view->OnFriendListRefreshed().Subscribe([this, sounds](Rx::Unit) {
        if (sounds) sounds->PlayStandard();
        if (busy_) busy_->Show();
    }));
    // Both branches end the wait: an empty list has nothing to merge and only lifts the busy
    // screen, a filled one lifts it after the merge.
    own_.Add(loadFriends_.AsObservable().Subscribe([this](const std::vector<Services::Dtos::User>& users) {
        if (users.empty()) {
            if (busy_) busy_->Hide();
        } else {
            PopulateFriendList(users);
        }
    }));
    own_.Add(waiting->OnClose().Subscribe([popups](Rx::Unit) { popups->HidePopup(); }));
}

OpponentSelectorPresenter::~OpponentSelectorPresenter() {
    own_.Dispose();
}

// Adds only friends whose id the grid does not show yet, in the order of the list. With 1 and 2
// shown, a list of 2, 3, 3 passes a single 3 to the view.
void OpponentSelectorPresenter::PopulateFriendList(const std::vector<Services::Dtos::User>& users) {
    auto shown = view_->OpponentsId();
    std::vector<Services::Dtos::User> added;
    for (const auto& user : users) {
        if (std::find(shown.begin(), shown.end(), user.Id) != shown.end()) continue;
        shown.push_back(user.Id);  // a friend listed twice in one list is shown once too
        added.push_back(user);
    }
    view_->PopulateOpponents(added);
    if (busy_) busy_->Hide();
}

void OpponentSelectorPresenter::PresentFromMatches() {
    view_->Show();
    fromMatches_ = true;
}

void OpponentSelectorPresenter::PresentFromDashboard() {
    view_->Show();
    if (particles_) particles_->HideHomeEvent();
    fromMatches_ = false;
}

void OpponentSelectorPresenter::Close() {
    languageSelector_->HideDropdown();
    view_->Hide();
}

void OpponentSelectorPresenter::ShareWithFriend(const std::string& link) {
    Native::ShareSheet::Device().ShareText(Engine::DisplayTexts::Translate(Engine::InviteFriendView::ShareKey) +
                                           " - " + link);
}

void OpponentSelectorPresenter::ClearOpponentSelector() {
    view_->ClearOpponentSelector();
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
