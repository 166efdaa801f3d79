#pragma once

#include <memory>
#include <vector>

#include "Dashboard/StarAppRaterView.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Dashboard {

// The rating prompt: five stars, a confirm button, and Close and Later.
class AppRaterPopupView final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    // The fifth star's index: the stars run from 0 to 4.
    static constexpr int MaxStars = 4;
    static constexpr const char* FadeOut = "FadeOut";

    // Scene settings.
    std::shared_ptr<Korvane::Engine::GameObject> elements;
    std::shared_ptr<Ui::Animator> Animator;
    float ExitAnimationDuration = 0.4f;
    std::shared_ptr<Ui::Button> Confirm, Close, Later;
    // From the first star to the fifth.
    std::vector<std::shared_ptr<StarAppRaterView>> starView;

    AppRaterPopupView();

    void Show() override;
    // Fades out, then deactivates the elements once the exit animation is over.
    void Hide() override;
    // The index of every star selected, starting with the fifth; each one redraws the stars first.
    Rx::Observable<int> OnSelectedStar() const;
    // Lights the stars up to `index`, the others go out.
    void ShowStars(int index);

    bool IsShown() const { return elements && elements->ActiveInHierarchy(); }

private:
    Rx::SerialDisposable pendingClose_;
};

}  // namespace Korvane::Tallorin::Dashboard
