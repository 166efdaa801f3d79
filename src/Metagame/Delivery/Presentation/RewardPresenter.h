#pragma once

#include <memory>

#include "Metagame/Delivery/Engine/RewardSelectorView.h"
#include "Metagame/Delivery/Presentation/ClaimRewardMarks.h"
#include "Metagame/Domain/Services/Dto/Reward.h"
#include "Metagame/Domain/Services/RewardService.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Audio/SFXManager.h"

namespace Korvane::Tallorin::Metagame::Delivery::Presentation {

// The daily reward's section of the shop: live cards while a reward is due, the reveal of a claim, then the
// countdown. Its subscriptions to the view end with it, so the presenter of a later set-up is the only one heard.
class RewardPresenter {
public:
    using Buttons = Engine::Buttons;
    static constexpr float transitionTime = 1.5f;

    RewardPresenter(std::shared_ptr<Engine::RewardSelectorView> rewardSelectorView,
                    std::shared_ptr<ClaimRewardMarks> navigationBarView,
                    std::shared_ptr<Shell::Audio::SFXManager> soundEffects);
    ~RewardPresenter();
    RewardPresenter(const RewardPresenter&) = delete;
    RewardPresenter& operator=(const RewardPresenter&) = delete;

    // Shared: the chosen card, after the press's sound and the section's lock.
    const Rx::Observable<Buttons>& OnDailyRewardSelected() const { return onDailyRewardSelected_; }
    // The reveal's time after every press.
    Rx::Observable<Rx::Unit> OnDailyRewardClaimed() const { return dailyRewardClaimed_.AsObservable(); }

    void EnableRewards();
    void DisableRewards();
    void Populate(const Domain::Services::Dto::ClaimedReward& rewards, Buttons selected);
    void UpdateTimerReward(Domain::Services::TimeSpan span) { view_->SetTimer(span); }
    void ResetAnimations() { view_->ResetAnimations(); }

    float RewardDelayTimeSpan() const { return rewardDelay_; }
    float RewardIntroDelayTimeSpan() const { return rewardIntroDelay_; }

private:
    void FinishWaiting();
    void RestoreUnansweredClaim();

    std::shared_ptr<Engine::RewardSelectorView> view_;
    std::shared_ptr<ClaimRewardMarks> navigationBar_;
    std::shared_ptr<Shell::Audio::SFXManager> sounds_;
    Rx::SchedulerPtr scheduler_;
    float rewardDelay_;
    float rewardIntroDelay_;
    Rx::Observable<Buttons> onDailyRewardSelected_;
    Rx::Subject<Rx::Unit> dailyRewardClaimed_;
    bool isAnimationPlaying_ = false;
    bool rewardReady_ = false;
    bool claimAnswered_ = true;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Presentation
