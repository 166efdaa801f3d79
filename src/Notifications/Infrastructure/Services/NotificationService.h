/*
 * One service interface covers both local and push notifications by delegating to a scheduler and
 * two optional push handlers. It keeps no notification state of its own, so results and side
 * effects are those of the objects passed in.
 */
#pragma once

#include <memory>

#include "Notifications/Domain/INotificationScheduler.h"
#include "Notifications/Domain/INotificationService.h"
#include "Notifications/Domain/IPushNotificationsMessageReceiverHandler.h"
#include "Notifications/Domain/IPushNotificationsRegistrationHandler.h"

namespace Korvane::Notifications::Infrastructure::Services {

// Local notifications go straight to the scheduler; push operations need both push handlers, else they fail
// with PushNotificationRegistrationException.
class NotificationService final : public Domain::INotificationService {
public:
    // Null push handlers are accepted here and reported only when a push operation is called. The
    // scheduler must not be null, because local operations use it unchecked.
    NotificationService(std::shared_ptr<Domain::IPushNotificationsRegistrationHandler> registrationHandler,
                        std::shared_ptr<Domain::IPushNotificationsMessageReceiverHandler> messageReceiverHandler,
                        std::shared_ptr<Domain::INotificationScheduler> scheduler);
    // Local notifications only.
    explicit NotificationService(std::shared_ptr<Domain::INotificationScheduler> scheduler);

    // An absent value comes from the registration handler; a missing push setup throws instead.
    Maybe<std::string> PushNotificationToken() override;
    Rx::Observable<std::string> Register() override;
    Rx::Observable<Domain::PushNotificationMessage> OnMessageReceived() override;
    void Schedule(const Domain::Notification& notification, const Domain::Date& date) override;
    // Clears the shown notifications, then cancels the pending ones.
    void ClearAndCancelAll() override;
    void ClearBadgeNumbers() override;
    // Pending notifications only; those already shown are the concern of ClearAll.
    void CancelAll() override;
    void ClearAll() override;
    void SetAndroidChannelId(const std::string& id) override;
    void SetAndroidChannelName(const std::string& name) override;
    Maybe<Domain::PushNotificationMessage> ConsumeNotification() override;
    Maybe<std::string> GetLaunchPayload() override;
    Maybe<std::string> GetNotificationId() override;

private:
    // Throws unless both push handlers are present; any new push operation must call it before
    // using either.
    void ValidatePushSetup() const;

    std::shared_ptr<Domain::IPushNotificationsRegistrationHandler> registrationHandler_;
    std::shared_ptr<Domain::IPushNotificationsMessageReceiverHandler> messageReceiverHandler_;
    // Shared ownership lets the creator keep its own reference, for example to inspect a fake
    // scheduler.
    std::shared_ptr<Domain::INotificationScheduler> scheduler_;
};

}  // namespace Korvane::Notifications::Infrastructure::Services
