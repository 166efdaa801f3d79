#pragma once

#include <exception>
#include <memory>
#include <string>

#include "Common/Metagame/LocalNotificationService.h"
#include "Metagame/Domain/Services/RewardService.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Registry/LocalizationService.h"

namespace Korvane::Tallorin::Metagame::Domain {

using Services::TimeSpan;
using Services::Dto::ClaimedReward;
using ErrorBus = Rx::Observer<std::exception_ptr>;

// The daily reward's rule. A claim signal claims the reward; a check signal, and every granted reward, fetches
// the time left until the next one. A time above zero says "not ready", schedules the reward notification for
// that moment and starts a countdown, which the next check signal ends. The reward is ready from the moment
// the outputs are wired and again whenever a countdown reaches zero. Failures go onto the error bus and end
// only their own request; a claim answered "none due" is silent. Every output is shared.
class CheckReward {
public:
    static constexpr const char* rewardNotificationTitleKey = "kv3_reward_your";
    static constexpr const char* rewardNotificationMessageKey = "kv3_push_reward_claim";

    CheckReward(Rx::Observable<Rx::Unit> checkNextRewardTime, Rx::Observable<Rx::Unit> checkReward, ErrorBus errorBus,
                std::shared_ptr<Services::RewardService> rewardService,
                std::shared_ptr<Services::RewardTimeService> rewardTimeService,
                std::shared_ptr<Services::LocalNotificationService> localNotificationService,
                std::shared_ptr<Shell::Registry::LocalizationService> localizationService);

    const Rx::Observable<ClaimedReward>& OnRewardReceived() const { return onRewardReceived_; }
    const Rx::Observable<TimeSpan>& OnUpdateRewardTime() const { return onUpdateRewardTime_; }
    const Rx::Observable<Rx::Unit>& OnRewardReady() const { return onRewardReady_; }
    const Rx::Observable<Rx::Unit>& OnRewardNotReady() const { return onRewardNotReady_; }

    static bool IsReady(TimeSpan remaining) { return remaining.count() <= 0; }
    // "KV3 Title" and "KV3 Message" in place of an empty translation.
    static std::string ValidateTitle(const std::string& title);
    static std::string ValidateMessage(const std::string& message);

private:
    Rx::Observable<ClaimedReward> onRewardReceived_;
    Rx::Observable<TimeSpan> onUpdateRewardTime_;
    Rx::Observable<Rx::Unit> onRewardReady_;
    Rx::Observable<Rx::Unit> onRewardNotReady_;
};

}  // namespace Korvane::Tallorin::Metagame::Domain
