#pragma once

#include <memory>

#include "Ads/AdsServices.h"
#include "Common/Game/SoundEffects.h"
#include "Foundation/Utilities/AudioMixerController.h"
#include "Game/Delivery/BoardView.h"
#include "Game/Delivery/Engine/PauseView.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Registry/DeviceBackService.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The pause menu: pause and resume (also by the device's back key), finishing the turn, and the switches of
// the sound effects and the music.
class PausePresenter {
public:
    PausePresenter(std::shared_ptr<Engine::PauseView> view, std::shared_ptr<BoardView> boardView,
                   std::shared_ptr<Generic::AudioMixerController> audioMixerController,
                   std::shared_ptr<Engine::SoundEffects> soundEffects,
                   std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsServices,
                   std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService);
    ~PausePresenter();
    PausePresenter(const PausePresenter&) = delete;
    PausePresenter& operator=(const PausePresenter&) = delete;

    // Shared: true for the pause button, or the back key while the popup is closed.
    const Rx::Observable<bool>& OnPause() const { return onPause_; }
    // Shared: false for the resume button, or the back key while the popup is open.
    const Rx::Observable<bool>& OnResume() const { return onResume_; }
    // Shared: both of the above.
    const Rx::Observable<bool>& Pauses() const { return pauses_; }
    // Shared: the popup's finish-turn button.
    const Rx::Observable<Rx::Unit>& OnGameQuitting() const { return onGameQuitting_; }
    // Shared: one unit per finish-turn, once the popup closed, the board went out, the sounds stopped and the
    // banner went.
    const Rx::Observable<Rx::Unit>& OnGameQuitFinished() const { return onGameQuitFinished_; }

    // Opens the popup with the switches as the mixer stands.
    void ShowPause();
    void HidePause();
    void MuteSfx();
    void UnmuteSfx();
    void MuteMusic();
    void UnmuteMusic();

private:
    // Both pairs of switches as the mixer stands now.
    void ShowSwitches();

    std::shared_ptr<Engine::PauseView> view_;
    std::shared_ptr<Generic::AudioMixerController> audioMixerController_;
    Rx::Observable<bool> onPause_;
    Rx::Observable<bool> onResume_;
    Rx::Observable<bool> pauses_;
    Rx::Observable<Rx::Unit> onGameQuitting_;
    Rx::Observable<Rx::Unit> onGameQuitFinished_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
