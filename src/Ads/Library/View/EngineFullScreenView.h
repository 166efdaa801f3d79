#pragma once

#include <memory>

#include "Ads/Library/Domain/AdSpaceTypes.h"
#include "Ads/Library/View/AdViewTemplates.h"
#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"

namespace Korvane::Zupo::Scripts::View {

// The simulated interstitial or rewarded video: a full-screen panel with a close button and, for videos, a skip
// button. Kept across scene changes and inactive until shown.
class EngineFullScreenView final : public Engine::Component {
public:
    static constexpr const char* FadeIn = "fadeIn";
    static constexpr const char* FadeOut = "fadeOut";
    static constexpr double DestroyDelay = 0.5;

    // Settings.
    std::shared_ptr<Ui::Button> CloseButton;
    std::shared_ptr<Ui::Button> SkipButton;  // optional
    std::shared_ptr<Ui::Animator> Animator;
    std::shared_ptr<Ui::Button> Button;

    // A new view from the interstitial or rewarded-video template; null when there is no template.
    static std::shared_ptr<EngineFullScreenView> Instantiate(AdViewTemplates& templates, Domain::AdSpaceType type);

    // Activates the view and fades it in.
    void Show();
    // Fades the view out and destroys it half a second later.
    void Hide();
    // Clicks of the close button; each also hides the view.
    Rx::Observable<Rx::Unit> OnClose();
    // The same for the skip button; never emits without one.
    Rx::Observable<Rx::Unit> OnSkip();
    Rx::Observable<Rx::Unit> OnClick() const;

protected:
    void Awake() override;

private:
    Rx::Observable<Rx::Unit> ClicksThatHide(const std::shared_ptr<Ui::Button>& button);
};

}  // namespace Korvane::Zupo::Scripts::View
