#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The one-time tutorials' popup: one panel per tutorial, each closed by its close button or by a tap on its
// background.
class TutorialView final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    static constexpr const char* FadeOut = "FadeOut";

    // Scene settings.
    std::shared_ptr<Korvane::Engine::GameObject> TutorialPanel;
    std::shared_ptr<Korvane::Engine::GameObject> GameplayTutorial, DoubleBonusTutorial, TripleBonusTutorial,
        RewardsTutorial, QuestTutorial;
    std::shared_ptr<Ui::Button> CloseGameplayTutorial, CloseDoubleBonusTutorial, CloseTripleBonusTutorial,
        CloseRewardsTutorial, CloseQuestTutorial;
    std::shared_ptr<Ui::Button> GameplayTutorialBackgroundInput, DoubleBonusTutorialBackgroundInput,
        TripleBonusTutorialBackgroundInput, RewardsTutorialBackgroundInput, QuestTutorialBackgroundInput;
    std::shared_ptr<Ui::Animator> GameplayTutorialAnimator, DoubleBonusTutorialAnimator, TripleBonusTutorialAnimator,
        RewardsTutorialAnimator, QuestTutorialAnimator;
    float CloseAnimationDuration = 0.0f;

    TutorialView();

    void Show() override;
    // Fades the panels out and closes the popup once the close animation is over.
    void Hide() override;
    // Each makes its panel the only one shown.
    void ShowGameplayTutorial() { ShowOnly(GameplayTutorial); }
    void ShowDoubleBonusTutorial() { ShowOnly(DoubleBonusTutorial); }
    void ShowTripleBonusTutorial() { ShowOnly(TripleBonusTutorial); }
    void ShowRewardsTutorial() { ShowOnly(RewardsTutorial); }
    void ShowQuestTutorial() { ShowOnly(QuestTutorial); }

    // The panel's close button or its background pressed.
    Rx::Observable<Rx::Unit> OnCloseGameplayTutorial() const;
    Rx::Observable<Rx::Unit> OnCloseDoubleBonusTutorial() const;
    Rx::Observable<Rx::Unit> OnCloseTripleBonusTutorial() const;
    Rx::Observable<Rx::Unit> OnCloseRewardsTutorial() const;
    Rx::Observable<Rx::Unit> OnCloseQuestTutorial() const;

    bool IsShown() const;

private:
    void ShowOnly(const std::shared_ptr<Korvane::Engine::GameObject>& panel);

    Rx::SerialDisposable pendingClose_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
