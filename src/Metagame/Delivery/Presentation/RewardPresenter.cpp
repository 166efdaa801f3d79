/*
 * Runs a daily reward claim on a timeline that starts at the card press. The press locks the
 * section at once, the claim sound follows partway through the intro, and the claimed signal goes
 * out after the full reveal delay. Populate may arrive in between with the answer; if it does not,
 * the lock is undone when the delay ends. Three flags carry the state between these steps: whether
 * a reward is due, whether a reveal is playing and whether the last press was answered.
 */
#include "Metagame/Delivery/Presentation/RewardPresenter.h"

#include <utility>
#include <vector>

#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Metagame::Delivery::Presentation {

// The delays are read through view_, since the parameter has already been moved from. With an
// intro of 1 s and an outro of 0.5 s, the reveal delay is 1 + 0.5 + 1.5 = 3 s and the claim sound
// comes at 0.5 s.
RewardPresenter::RewardPresenter(std::shared_ptr<Engine::RewardSelectorView> rewardSelectorView,
                                 std::shared_ptr<ClaimRewardMarks> navigationBarView,
                                 std::shared_ptr<Shell::Audio::SFXManager> soundEffects)
    : view_(std::move(rewardSelectorView)),
      navigationBar_(std::move(navigationBarView)),
      sounds_(std::move(soundEffects)),
      scheduler_(view_->Host().Scheduler()),
      rewardDelay_(view_->IntroLength() + view_->OutroLength() + transitionTime),
      rewardIntroDelay_(view_->IntroLength() * 0.5f) {
    const auto pressed = view_->OnDailyRewardPressed();
    onDailyRewardSelected_ = pressed
                                 .Do([this](Buttons) {
                                     view_->DisableVerticalScroll();
                                     if (sounds_) sounds_->PlayStandard();
                                     view_->DisableButtons();
                                     view_->ShowCanvasReward();
                                 })
                                 .Share();
    own_.Add(pressed.Delay(rewardIntroDelay_, scheduler_).Subscribe([this](Buttons) {
        if (sounds_) sounds_->PlayClaimReward();
    }));
    // The flag drops at the press and not after the delay, so an answer that comes in meanwhile
    // still counts.
    own_.Add(pressed.Do([this](Buttons) { claimAnswered_ = false; })
                 .Delay(rewardDelay_, scheduler_)
                 .Subscribe([this](Buttons) {
                     RestoreUnansweredClaim();
                     dailyRewardClaimed_.OnNext(Rx::unit);
                 }));
}

RewardPresenter::~RewardPresenter() {
    own_.Dispose();
}

void RewardPresenter::EnableRewards() {
    // Remembered so that a claim without an answer knows whether to make the cards live again.
    rewardReady_ = true;
    view_->EnableButtons();
    view_->EnableReadyAnimation();
    view_->ShowNotification();
    if (navigationBar_) navigationBar_->ShowClaimReward();
    view_->HideTimer();
}

void RewardPresenter::DisableRewards() {
    rewardReady_ = false;
    view_->HideNotification();
    if (navigationBar_) navigationBar_->HideClaimReward();
    view_->DisableReadyAnimation();
    // A playing reveal gets the whole delay before the section is reset; otherwise the wait is
    // zero. Populate therefore has to run before this call for the reveal to be kept on screen.
    own_.Add(scheduler_->Schedule(isAnimationPlaying_ ? rewardDelay_ : 0.0f, [this] { FinishWaiting(); }));
}

void RewardPresenter::FinishWaiting() {
    view_->DisableAnimations();
    view_->HideCanvasReward();
    view_->EnableVerticalScroll();
    isAnimationPlaying_ = false;
    view_->ShowTimer();
}

// A claim answered 601 or failed brings no reveal: the section goes back to what it showed before the press.
void RewardPresenter::RestoreUnansweredClaim() {
    if (claimAnswered_) return;
    claimAnswered_ = true;
    view_->HideCanvasReward();
    view_->EnableVerticalScroll();
    if (rewardReady_) view_->EnableButtons();
}

void RewardPresenter::Populate(const Domain::Services::Dto::ClaimedReward& rewards, Buttons selected) {
    claimAnswered_ = true;
    isAnimationPlaying_ = true;
    view_->ShowAwarded(rewards.awarded, selected);
    const Domain::Services::Dto::Reward* notAwarded[] = {&rewards.firstNotAwarded, &rewards.secondNotAwarded};
    std::size_t next = 0;
    // The two other rewards fill the remaining cards from left to right: with Middle selected,
    // Left gets the first and Right the second. The selection must be one of these three, which
    // leaves exactly two cards for the two entries.
    for (const auto button : {Buttons::Left, Buttons::Middle, Buttons::Right}) {
        if (button == selected) continue;
        view_->ShowNotAwarded(*notAwarded[next++], button);
    }
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Presentation
