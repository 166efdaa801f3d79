/*
 * Both ways of receiving a push message are present but empty, so code that depends on the
 * receiver interface can subscribe or poll without a real message source.
 */
#pragma once

#include "Notifications/Domain/IPushNotificationsMessageReceiverHandler.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Notifications::Infrastructure::Receivers {

// An editor stand-in for received push messages: nothing ever arrives.
class FakePushNotificationsMessageReceiverHandler final : public Domain::IPushNotificationsMessageReceiverHandler {
public:
    Rx::Observable<Domain::PushNotificationMessage> OnMessageReceived() override { return messages_.AsObservable(); }
    Maybe<Domain::PushNotificationMessage> ConsumeNotification() override { return {}; }

private:
    // The class never pushes into this subject or completes it, so subscribers simply stay
    // waiting.
    Rx::Subject<Domain::PushNotificationMessage> messages_;
};

}  // namespace Korvane::Notifications::Infrastructure::Receivers
