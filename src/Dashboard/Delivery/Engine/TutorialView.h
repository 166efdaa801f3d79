#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The round tutorials' popup: one panel per tutorial, each closed by its close button or by a tap on its
// background.
class TutorialView final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    static constexpr const char* FadeOut = "FadeOut";

    // Scene settings.
    std::shared_ptr<Korvane::Engine::GameObject> TutorialPanel;
    std::shared_ptr<Korvane::Engine::GameObject> GameplayTutorial;
    std::shared_ptr<Korvane::Engine::GameObject> DoubleBonusTutorial;
    std::shared_ptr<Korvane::Engine::GameObject> TripleBonusTutorial;
    std::shared_ptr<Ui::Button> CloseGameplayTutorial;
    std::shared_ptr<Ui::Button> CloseDoubleBonusTutorial;
    std::shared_ptr<Ui::Button> CloseTripleBonusTutorial;
    std::shared_ptr<Ui::Button> GameplayTutorialBackgroundInput;
    std::shared_ptr<Ui::Button> DoubleBonusTutorialBackgroundInput;
    std::shared_ptr<Ui::Button> TripleBonusTutorialBackgroundInput;
    std::shared_ptr<Ui::Animator> GameplayTutorialAnimator;
    std::shared_ptr<Ui::Animator> DoubleBonusTutorialAnimator;
    std::shared_ptr<Ui::Animator> TripleBonusTutorialAnimator;
    float CloseAnimationDuration = 0.0f;

    TutorialView();

    void Show() override;
    // Fades the panels out and closes the popup once the close animation is over.
    void Hide() override;
    // Each makes its panel the only one shown.
    void ShowGameplayTutorial();
    void ShowDoubleBonusTutorial();
    void ShowTripleBonusTutorial();

    // The panel's close button or its background pressed.
    Rx::Observable<Rx::Unit> OnCloseGameplayTutorial() const;
    Rx::Observable<Rx::Unit> OnCloseDoubleBonusTutorial() const;
    Rx::Observable<Rx::Unit> OnCloseTripleBonusTutorial() const;

    bool IsShown() const;

private:
    void ShowOnly(const std::shared_ptr<Korvane::Engine::GameObject>& panel);

    Rx::SerialDisposable pendingClose_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
