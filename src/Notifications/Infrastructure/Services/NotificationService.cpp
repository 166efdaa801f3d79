/*
 * Calls are forwarded to one of three collaborators: local operations go to the scheduler, token
 * and registration calls to the registration handler, and message calls to the receiver handler.
 * Every push operation first passes through ValidatePushSetup, while local ones skip it, so a
 * service built with only a scheduler is fully usable for local notifications.
 */
#include "Notifications/Infrastructure/Services/NotificationService.h"

#include "Notifications/Domain/Errors/PushNotificationRegistrationException.h"

namespace Korvane::Notifications::Infrastructure::Services {

NotificationService::NotificationService(
    std::shared_ptr<Domain::IPushNotificationsRegistrationHandler> registrationHandler,
    std::shared_ptr<Domain::IPushNotificationsMessageReceiverHandler> messageReceiverHandler,
    std::shared_ptr<Domain::INotificationScheduler> scheduler)
    : registrationHandler_(std::move(registrationHandler)),
      messageReceiverHandler_(std::move(messageReceiverHandler)),
      scheduler_(std::move(scheduler)) {}

// The null handlers mark push as not set up, which ValidatePushSetup later detects.
NotificationService::NotificationService(std::shared_ptr<Domain::INotificationScheduler> scheduler)
    : NotificationService(nullptr, nullptr, std::move(scheduler)) {}

// Both handlers are required even though each operation uses just one: a service with a
// registration handler but no receiver handler still refuses Register. Calling this first also
// keeps the forwarding methods from dereferencing null.
void NotificationService::ValidatePushSetup() const {
    if (!registrationHandler_ || !messageReceiverHandler_) {
        throw Domain::Errors::PushNotificationRegistrationException(
            "Push Notification Registration | MessageReceiver was not setup. Initialize NotificationService with a "
            "Push Notification Registration");
    }
}

Maybe<std::string> NotificationService::PushNotificationToken() {
    ValidatePushSetup();
    return registrationHandler_->PushNotificationToken();
}

// A missing setup throws from this call itself, before any stream exists, so a subscriber's error
// callback does not see it.
Rx::Observable<std::string> NotificationService::Register() {
    ValidatePushSetup();
    return registrationHandler_->Register();
}

Rx::Observable<Domain::PushNotificationMessage> NotificationService::OnMessageReceived() {
    ValidatePushSetup();
    return messageReceiverHandler_->OnMessageReceived();
}

Maybe<Domain::PushNotificationMessage> NotificationService::ConsumeNotification() {
    ValidatePushSetup();
    return messageReceiverHandler_->ConsumeNotification();
}

void NotificationService::Schedule(const Domain::Notification& notification, const Domain::Date& date) {
    scheduler_->Schedule(notification, date);
}

// These are two separate scheduler calls. If clearing throws, the exception leaves here and the
// pending notifications are not cancelled.
void NotificationService::ClearAndCancelAll() {
    scheduler_->ClearAll();
    scheduler_->CancelAll();
}

// The effect depends on the scheduler: the Android and fake ones both do nothing here.
void NotificationService::ClearBadgeNumbers() {
    scheduler_->ClearBadgeNumber();
}

void NotificationService::CancelAll() {
    scheduler_->CancelAll();
}

void NotificationService::ClearAll() {
    scheduler_->ClearAll();
}

void NotificationService::SetAndroidChannelId(const std::string& id) {
    scheduler_->SetAndroidChannelId(id);
}

void NotificationService::SetAndroidChannelName(const std::string& name) {
    scheduler_->SetAndroidChannelName(name);
}

// Launch data comes from the scheduler, so it can be read without any push setup.
Maybe<std::string> NotificationService::GetLaunchPayload() {
    return scheduler_->GetLaunchPayload();
}

Maybe<std::string> NotificationService::GetNotificationId() {
    return scheduler_->GetNotificationId();
}

}  // namespace Korvane::Notifications::Infrastructure::Services
