/*
 * Merges the pause popup's buttons with the device's back key into pause, resume and quit streams,
 * and acts on them itself. The constructor puts its own subscriptions into own_, so the popup, the
 * sounds and the quit sequence work without an outside listener. The mute switches change the
 * mixer first and then redraw from it, so the popup holds no separate copy of the settings.
 */
#include "Game/Delivery/Presentation/PausePresenter.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {
namespace {

// The mixer is read at each opening, so a change made while the popup was closed shows up.
void ShowPopup(Engine::PauseView& view, const Generic::AudioMixerController& mixer) {
    view.Show();
    view.InitializeVolumes(mixer.IsSfxMuted(), mixer.IsMusicMuted());
}

}  // namespace

PausePresenter::PausePresenter(std::shared_ptr<Engine::PauseView> view, std::shared_ptr<BoardView> boardView,
                               std::shared_ptr<Generic::AudioMixerController> audioMixerController,
                               std::shared_ptr<Engine::SoundEffects> soundEffects,
                               std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsServices,
                               std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService)
    : view_(std::move(view)), audioMixerController_(std::move(audioMixerController)) {
    const auto popup = view_;
    const auto mixer = audioMixerController_;
    const auto sounds = soundEffects;
    // The popup's state is read once per press, so that one press never both resumes and pauses.
    const auto backKeyWithPopupOpen = deviceBackService->OnBack()
                                          .Where([popup](Rx::Unit) { return popup->IsActive(); })
                                          .Select([popup](Rx::Unit) { return popup->IsPopupActive(); })
                                          .Share();
    const auto isTrue = [](bool open) { return open; };
    const auto isFalse = [](bool open) { return !open; };
    onResume_ = popup->OnResume()
                    .Merge(backKeyWithPopupOpen.Where(isTrue).AsUnit())
                    .Select([](Rx::Unit) { return false; })
                    .Share();
    onPause_ = popup->OnPause()
                   .Merge(backKeyWithPopupOpen.Where(isFalse).AsUnit())
                   .Select([](Rx::Unit) { return true; })
                   .Share();
    // Pauses carry true and resumes false, so a listener of the merged stream can take the value
    // as the new paused state.
    pauses_ = onPause_.Merge(onResume_).Share();
    own_.Add(onResume_.Subscribe([popup, sounds](bool) {
        if (sounds) sounds->PlayBackButton();
        popup->Hide();
    }));
    own_.Add(onPause_.Subscribe([popup, mixer, sounds](bool) {
        if (sounds) {
            sounds->PlayPauseButton();
            sounds->PlayPopUp();
        }
        ShowPopup(*popup, *mixer);
    }));

    onGameQuitting_ = popup->OnRoundQuitted().Share();
    // Share gives one run per quit press; without it, each listener would hide the popup and send
    // the board out again.
    onGameQuitFinished_ = onGameQuitting_
                              .SelectMany([popup, sounds, board = std::move(boardView)](Rx::Unit) {
                                  if (sounds) sounds->PlayStandardButton();
                                  popup->Hide();
                                  return board->BoardOut();
                              })
                              .Do([sounds, ads = std::move(adsServices)](Rx::Unit) {
                                  // Waits for the board to go out, so the button's sound and any
                                  // sound during the animation are not cut short.
                                  if (sounds) sounds->StopAll();
                                  ads->HideBanner();
                              })
                              .Share();
    // The quit sequence runs whoever listens.
    own_.Add(onGameQuitFinished_.Subscribe());

    // Builds a press handler from a member function: the click sound, then the change. The handler
    // keeps a bare this, so its subscriptions must end before the presenter does.
    const auto switchTo = [this, sounds](void (PausePresenter::*change)()) {
        return [this, sounds, change](Rx::Unit) {
            if (sounds) sounds->PlayStandardButton();
            (this->*change)();
        };
    };
    own_.Add(popup->OnMuteSfx().Subscribe(switchTo(&PausePresenter::MuteSfx)));
    own_.Add(popup->OnUnmuteSfx().Subscribe(switchTo(&PausePresenter::UnmuteSfx)));
    own_.Add(popup->OnMuteMusic().Subscribe(switchTo(&PausePresenter::MuteMusic)));
    own_.Add(popup->OnUnmuteMusic().Subscribe(switchTo(&PausePresenter::UnmuteMusic)));
}

// Cuts off the switch handlers, which call into this object.
PausePresenter::~PausePresenter() {
    own_.Dispose();
}

// Opens the popup without the pause sounds and without a value on OnPause, unlike the pause
// button.
void PausePresenter::ShowPause() {
    ShowPopup(*view_, *audioMixerController_);
}

// Sends nothing on OnResume, so listeners there do not learn of it.
void PausePresenter::HidePause() {
    view_->Hide();
}

void PausePresenter::MuteSfx() {
    audioMixerController_->MuteSfx();
    ShowSwitches();
}

void PausePresenter::UnmuteSfx() {
    audioMixerController_->UnmuteSfx();
    ShowSwitches();
}

void PausePresenter::MuteMusic() {
    audioMixerController_->MuteMusic();
    ShowSwitches();
}

void PausePresenter::UnmuteMusic() {
    audioMixerController_->UnmuteMusic();
    ShowSwitches();
}

// Redraws from what the mixer reports after the change and not from what was asked for.
void PausePresenter::ShowSwitches() {
    view_->InitializeVolumes(audioMixerController_->IsSfxMuted(), audioMixerController_->IsMusicMuted());
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
