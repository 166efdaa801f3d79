#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The pause popup: resume, finish the turn, and the sound-effect and music switches.
class PauseView final : public Korvane::Engine::Component {
public:
    static constexpr const char* FadeOut = "FadeOut";

    // Scene settings.
    std::shared_ptr<Korvane::Engine::GameObject> PopUp;
    std::shared_ptr<Ui::Animator> Animator;
    float CloseAnimationDuration = 0.0f;
    std::shared_ptr<Ui::Button> PauseButton;
    std::shared_ptr<Ui::Button> ResumeButton;
    std::shared_ptr<Ui::Button> FinishTurn;
    std::shared_ptr<Ui::Button> MuteSfxButton;
    std::shared_ptr<Ui::Button> UnmuteSfxButton;
    std::shared_ptr<Ui::Button> MuteMusicButton;
    std::shared_ptr<Ui::Button> UnmuteMusicButton;

    PauseView();

    // Shared streams of the buttons' clicks; each read makes a new one.
    Rx::Observable<Rx::Unit> OnPause() const;
    Rx::Observable<Rx::Unit> OnResume() const;
    Rx::Observable<Rx::Unit> OnMuteSfx() const;
    Rx::Observable<Rx::Unit> OnUnmuteSfx() const;
    Rx::Observable<Rx::Unit> OnMuteMusic() const;
    Rx::Observable<Rx::Unit> OnUnmuteMusic() const;
    Rx::Observable<Rx::Unit> OnRoundQuitted() const;

    void Show();
    // Fades the popup out and hides it once the close animation is over.
    void Hide();
    void SetSfxButtons(bool isMuted);
    void SetMusicButtons(bool isMuted);
    void InitializeVolumes(bool sfxMuted, bool musicMuted);
    bool IsActive() const;
    bool IsPopupActive() const;

private:
    Rx::CompositeDisposable pendingCloses_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
