/*
 * Interface through which the actions and the game's local notification classes reach both local
 * and push notifications. Callers hold it by shared pointer, and the actions add little beyond
 * forwarding to it.
 */
#pragma once

#include <string>

#include "Notifications/Domain/Date.h"
#include "Notifications/Domain/Notification.h"
#include "Notifications/Domain/PushNotificationMessage.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Notifications::Domain {

// Local notifications through a scheduler and, when set up with push handlers, push registration and messages.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual Maybe<std::string> PushNotificationToken() = 0;
    virtual Rx::Observable<std::string> Register() = 0;
    virtual Rx::Observable<PushNotificationMessage> OnMessageReceived() = 0;
    virtual void Schedule(const Notification& notification, const Date& date) = 0;
    // Covers both shown and pending notifications; CancelAll below is for the pending ones and
    // ClearAll for those already shown.
    virtual void ClearAndCancelAll() = 0;
    virtual void ClearBadgeNumbers() = 0;
    virtual void CancelAll() = 0;
    virtual void ClearAll() = 0;
    virtual void SetAndroidChannelId(const std::string& id) = 0;
    virtual void SetAndroidChannelName(const std::string& name) = 0;
    virtual Maybe<PushNotificationMessage> ConsumeNotification() = 0;
    // RetrieveLocalNotification takes an absent payload to mean that no local notification
    // launched the application, whatever the id says.
    virtual Maybe<std::string> GetLaunchPayload() = 0;
    virtual Maybe<std::string> GetNotificationId() = 0;
};

}  // namespace Korvane::Notifications::Domain
