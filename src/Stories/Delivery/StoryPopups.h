#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Shell/Navigation/Popup.h"
#include "Stories/Delivery/StoryViews.h"

// The story mode's popups. Each sits on its own object, which it switches on and off.
namespace Korvane::Tallorin::Stories::Delivery {

// A story completed: its rewards and an accept button.
class CompleteStoryPopup final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    static constexpr const char* FadeOut = "FadeOut";

    // Scene settings.
    std::shared_ptr<Ui::Button> Great;
    std::shared_ptr<Ui::Animator> Animator;
    std::string Controller;  // the animator's state machine for the story
    float FadeClipLength = 0.0f;  // seconds
    std::shared_ptr<StoryRewardsView> StoryRewards;

    void Initialize();
    void Show() override;
    void Hide() override;
    void ShowRewards(const Rewards& rewards);
    void SelectController();
    const std::string& SelectedController() const { return selectedController_; }
    Rx::Observable<Rx::Unit> OnAccept() const { return Great->OnClickAsObservable(); }

private:
    std::string selectedController_;
    Rx::SerialDisposable pendingClose_;
};

// The chest of a story's completion reward.
class StoryRewardsPopup final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    static constexpr double AnimationDelay = 0.4;

    // Scene settings.
    std::shared_ptr<Ui::Button> StoryReward;
    std::shared_ptr<Ui::Animator> StoryRewardAnimator;  // the chest button's
    std::shared_ptr<Ui::Button> StoryRewardBackground;
    std::shared_ptr<Ui::Animator> Animator;

    void Show() override;
    void Hide() override;
    Rx::Observable<Rx::Unit> OnChest() const { return StoryReward->OnClickAsObservable(); }
    Rx::Observable<Rx::Unit> OnHide() const { return StoryRewardBackground->OnClickAsObservable(); }

private:
    Rx::SerialDisposable pendingClose_;
};

// Announces stories still to come; nothing in the story mode opens it yet.
class ComingSoonPopup final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    static constexpr double AnimationDelay = 0.4;

    std::shared_ptr<Ui::Button> ComingSoon, ComingSoonBackground, ComingSoonOk;
    std::shared_ptr<Ui::Animator> Animator;

    void Show() override;
    void Hide() override;
    Rx::Observable<Rx::Unit> OnShow() const { return ComingSoon->OnClickAsObservable(); }
    Rx::Observable<Rx::Unit> OnHide() const {
        return ComingSoonBackground->OnClickAsObservable().Merge(ComingSoonOk->OnClickAsObservable());
    }

private:
    Rx::SerialDisposable pendingClose_;
};

}  // namespace Korvane::Tallorin::Stories::Delivery
