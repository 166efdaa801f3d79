/*
 * Builds the daily reward's timing as a chain of streams. A claim is granted by the service, and
 * both a finished grant and an outside check fetch the time to the next reward. A time that is not
 * yet ready schedules a local notification and starts a countdown, whose ready value becomes the
 * ready signal. The shared stages let several listeners use one request and one countdown.
 */
#include "Metagame/Domain/CheckReward.h"

#include "Foundation/Utilities/ErrorReporter.h"

namespace Korvane::Tallorin::Metagame::Domain {

namespace Reporter = Generic::ErrorReporter;

// The fallback keeps the notification from going out with a blank title when the translation is
// empty.
std::string CheckReward::ValidateTitle(const std::string& title) {
    return title.empty() ? "KV3 Title" : title;
}

std::string CheckReward::ValidateMessage(const std::string& message) {
    return message.empty() ? "KV3 Message" : message;
}

CheckReward::CheckReward(Rx::Observable<Rx::Unit> checkNextRewardTime, Rx::Observable<Rx::Unit> checkReward,
                         ErrorBus errorBus, std::shared_ptr<Services::RewardService> rewardService,
                         std::shared_ptr<Services::RewardTimeService> rewardTimeService,
                         std::shared_ptr<Services::LocalNotificationService> localNotificationService,
                         std::shared_ptr<Shell::Registry::LocalizationService> localizationService) {
    onRewardReceived_ = checkReward
                            .SelectMany([rewardService, errorBus](const Rx::Unit&) {
                                return Reporter::ReportError(rewardService->GrantReward(), errorBus);
                            })
                            .Share();

    // Times that are already ready stop here, so they schedule no notification and start no
    // countdown.
    auto fetched = checkNextRewardTime.Merge(onRewardReceived_.AsUnit())
                       .SelectMany([rewardService, errorBus](const Rx::Unit&) {
                           return Reporter::ReportError(rewardService->FetchNextRewardTime(), errorBus);
                       })
                       .Where([](TimeSpan remaining) { return !IsReady(remaining); })
                       .Share();

    onRewardNotReady_ = fetched.AsUnit().Share();

    onUpdateRewardTime_ =
        fetched
            .SelectMany([=](TimeSpan remaining) {
                localNotificationService->Schedule(
                    ValidateTitle(localizationService->Translate(rewardNotificationTitleKey)),
                    ValidateMessage(localizationService->Translate(rewardNotificationMessageKey)), remaining);
                // A new check ends the running countdown, so that it does not overlap with the one
                // its own fetch may start.
                return rewardTimeService->Update(remaining).TakeUntil(checkNextRewardTime);
            })
            .Share();

    // The leading zero passes the same IsReady test as the countdown, giving the first listener a
    // value to judge before any fetch has answered.
    onRewardReady_ = onUpdateRewardTime_.StartWith(TimeSpan::zero())
                         .Where([](TimeSpan remaining) { return IsReady(remaining); })
                         .AsUnit()
                         .Share();
}

}  // namespace Korvane::Tallorin::Metagame::Domain
