/*
 * Drives a pause popup: button clicks go out as streams, and the caller answers by calling the
 * show, hide and switch methods. Closing takes two steps, a fade trigger and a delayed
 * deactivation, and the delayed steps sit in one container so that reopening can cancel them.
 */
#include "Game/Delivery/Engine/PauseView.h"

#include "Game/Delivery/Engine/SceneObjects.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {
using SceneObjects::Clicks;

PauseView::PauseView() {
    // Ties delayed closes to the component's lifetime, so none outlives it.
    Lifetime().Add(pendingCloses_);
}

Rx::Observable<Rx::Unit> PauseView::OnPause() const {
    return Clicks(PauseButton).Share();
}

Rx::Observable<Rx::Unit> PauseView::OnResume() const {
    return Clicks(ResumeButton).Share();
}

Rx::Observable<Rx::Unit> PauseView::OnMuteSfx() const {
    return Clicks(MuteSfxButton).Share();
}

Rx::Observable<Rx::Unit> PauseView::OnUnmuteSfx() const {
    return Clicks(UnmuteSfxButton).Share();
}

Rx::Observable<Rx::Unit> PauseView::OnMuteMusic() const {
    return Clicks(MuteMusicButton).Share();
}

Rx::Observable<Rx::Unit> PauseView::OnUnmuteMusic() const {
    return Clicks(UnmuteMusicButton).Share();
}

Rx::Observable<Rx::Unit> PauseView::OnRoundQuitted() const {
    return Clicks(FinishTurn);
}

void PauseView::Show() {
    // A close still fading from a quick resume must not hide the popup just opened again.
    pendingCloses_.Clear();
    SceneObjects::SetActive(PopUp, true);
}

void PauseView::Hide() {
    if (Animator) Animator->SetTrigger(FadeOut);
    // Held weakly, so a waiting close does not keep the popup's object alive.
    std::weak_ptr<Korvane::Engine::GameObject> popUp = PopUp;
    pendingCloses_.Add(Invoke(CloseAnimationDuration, [popUp] {
        if (auto object = popUp.lock()) object->SetActive(false);
    }));
}

// Exactly one button of the pair shows: the mute button while sound is on, the unmute button while
// it is muted.
void PauseView::SetSfxButtons(bool isMuted) {
    SceneObjects::SetObjectActive(MuteSfxButton, !isMuted);
    SceneObjects::SetObjectActive(UnmuteSfxButton, isMuted);
}

void PauseView::SetMusicButtons(bool isMuted) {
    SceneObjects::SetObjectActive(MuteMusicButton, !isMuted);
    SceneObjects::SetObjectActive(UnmuteMusicButton, isMuted);
}

void PauseView::InitializeVolumes(bool sfxMuted, bool musicMuted) {
    SetSfxButtons(sfxMuted);
    SetMusicButtons(musicMuted);
}

bool PauseView::IsActive() const {
    return Object().ActiveInHierarchy();
}

// Still true during the fade, because Hide deactivates the popup only after the delay.
bool PauseView::IsPopupActive() const {
    return PopUp && PopUp->ActiveInHierarchy();
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
