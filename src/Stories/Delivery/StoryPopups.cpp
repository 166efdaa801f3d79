/*
 * Opens and closes popups whose object stays on until the closing animation has had its time. Hide
 * triggers the animation and leaves the switch-off to a delayed call held in pendingClose_. Show
 * drops that call first, or a popup reopened within the delay would be switched off by the earlier
 * Hide.
 */
#include "Stories/Delivery/StoryPopups.h"

namespace Korvane::Tallorin::Stories::Delivery {

void CompleteStoryPopup::Initialize() {
    if (StoryRewards) StoryRewards->Initialize();
}

void CompleteStoryPopup::Show() {
    pendingClose_.Set({});
    Object().SetActive(true);
    if (Animator) {
        // The delayed part of Hide disables the animator, so it is enabled again before the
        // trigger.
        Animator->SetEnabled(true);
        Animator->SetTrigger("Reset");
    }
}

void CompleteStoryPopup::Hide() {
    if (Animator) Animator->SetTrigger(FadeOut);
    pendingClose_.Set(Invoke(FadeClipLength, [this] {
        if (Animator) Animator->SetEnabled(false);
        Object().SetActive(false);
    }));
}

void CompleteStoryPopup::ShowRewards(const Rewards& rewards) {
    if (StoryRewards) StoryRewards->ShowReward(rewards);
}

void CompleteStoryPopup::SelectController() {
    selectedController_ = Controller;
}

void StoryRewardsPopup::Show() {
    pendingClose_.Set({});
    Object().SetActive(true);
}

void StoryRewardsPopup::Hide() {
    if (StoryRewardAnimator) StoryRewardAnimator->SetTrigger("Pressed");
    if (Animator) Animator->SetTrigger("FadeOut");
    pendingClose_.Set(Invoke(AnimationDelay, [this] {
        // Done while the object is still on, undoing the "Pressed" set above.
        if (StoryRewardAnimator) StoryRewardAnimator->SetTrigger("Normal");
        Object().SetActive(false);
    }));
}

void ComingSoonPopup::Show() {
    pendingClose_.Set({});
    Object().SetActive(true);
}

void ComingSoonPopup::Hide() {
    if (Animator) Animator->SetTrigger("FadeOut");
    pendingClose_.Set(Invoke(AnimationDelay, [this] { Object().SetActive(false); }));
}

}  // namespace Korvane::Tallorin::Stories::Delivery
