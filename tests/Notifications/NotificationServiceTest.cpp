/*
 * Checks the service that hands local notification calls to a scheduler and push calls to a
 * registration handler and a message receiver. The actions wrap the service and reach it through
 * Execute(), and RecordingScheduler lists what arrives, so a test can compare calls and their
 * order. Local calls work with a scheduler alone, while push calls throw unless both handlers were
 * given. The fake registration runs on a virtual clock, so its token comes only when a test
 * advances the time. The last tests cover the fake's own message stream and the lookup of a deep
 * link.
 */
#include "Notifications/Infrastructure/Services/NotificationService.h"

#include <gtest/gtest.h>

#include <functional>

#include "Notifications/Actions/AssignAndroidChannelId.h"
#include "Notifications/Actions/AssignAndroidChannelName.h"
#include "Notifications/Actions/CancelNotifications.h"
#include "Notifications/Actions/ClearBadgeNumbers.h"
#include "Notifications/Actions/ClearShownNotifications.h"
#include "Notifications/Actions/ConsumeNotification.h"
#include "Notifications/Actions/GetPushNotificationsToken.h"
#include "Notifications/Actions/ListenPushNotificationMessages.h"
#include "Notifications/Actions/RegisterNotifications.h"
#include "Notifications/Actions/ScheduleNotification.h"
#include "Notifications/Domain/Errors/PushNotificationRegistrationException.h"
#include "Notifications/Domain/NotificationBuilder.h"
#include "Notifications/Infrastructure/Receivers/FakePushNotificationsMessageReceiverHandler.h"
#include "Notifications/Infrastructure/Registrations/FakePushNotificationsRegistrationHandler.h"
#include "Support/Recorder.h"

namespace Korvane::Notifications::Infrastructure::Services {
namespace {

using Lines = std::vector<std::string>;

// Writes each call it receives to a list.
class RecordingScheduler final : public Domain::INotificationScheduler {
public:
    void SetAndroidChannelId(const std::string& id) override { calls.push_back("channel id " + id); }
    void SetAndroidChannelName(const std::string& name) override { calls.push_back("channel name " + name); }
    // Only the title is written and the date is ignored, so tests using this scheduler say nothing
    // about launch times.
    void Schedule(const Domain::Notification& notification, const Domain::Date&) override {
        calls.push_back("schedule " + notification.Title);
    }
    void CancelAll() override { calls.push_back("cancel"); }
    void ClearAll() override { calls.push_back("clear"); }
    void ClearBadgeNumber() override { calls.push_back("badge"); }
    // Answers without writing a line, so a call to it does not show up in the list.
    bool NotificationsEnabled() override { return true; }
    // Queries are written down as well, which lets a test see that the service asked the scheduler
    // for the answer.
    Maybe<std::string> GetLaunchPayload() override {
        calls.push_back("payload");
        return std::string("{}");
    }
    Maybe<std::string> GetNotificationId() override {
        calls.push_back("id");
        return std::string("n");
    }

    Lines calls;
};

TEST(NotificationServiceTest, ClearAndCancelAllClearsTheShownOnesBeforeItCancelsThePendingOnes) {
    auto scheduler = std::make_shared<RecordingScheduler>();
    NotificationService(scheduler).ClearAndCancelAll();
    // Comparing the whole list checks the order and also that no further call was made.
    EXPECT_EQ(scheduler->calls, (Lines{"clear", "cancel"}));
}

TEST(NotificationServiceTest, EachActionRunsItsOneCallOfTheServiceOverTheScheduler) {
    auto scheduler = std::make_shared<RecordingScheduler>();
    auto service = std::make_shared<NotificationService>(scheduler);
    // Eight calls follow, six through actions and two directly on the service, and the list at the
    // end must hold eight lines in the same order. An action that called the scheduler twice or
    // not at all would break the match.
    Actions::AssignAndroidChannelId(service).Execute("kv3");
    Actions::AssignAndroidChannelName(service).Execute("KV3 Local Notification Channel");
    Actions::ScheduleNotification(service).Execute(
        Domain::NotificationBuilder::New().WithTitle("t").WithMesage("m").Build(), Domain::Date::FromSeconds(1));
    Actions::CancelNotifications(service).Execute();
    Actions::ClearShownNotifications(service).Execute();
    Actions::ClearBadgeNumbers(service).Execute();
    EXPECT_EQ(service->GetLaunchPayload(), Maybe<std::string>("{}"));
    EXPECT_EQ(service->GetNotificationId(), Maybe<std::string>("n"));
    EXPECT_EQ(scheduler->calls, (Lines{"channel id kv3", "channel name KV3 Local Notification Channel", "schedule t",
                                       "cancel", "clear", "badge", "payload", "id"}));
}

TEST(NotificationServiceTest, PushOperationsNeedBothPushHandlers) {
    auto scheduler = std::make_shared<RecordingScheduler>();
    auto registration = std::make_shared<Registrations::FakePushNotificationsRegistrationHandler>(
        std::make_shared<Rx::VirtualTimeScheduler>());
    auto receiver = std::make_shared<Receivers::FakePushNotificationsMessageReceiverHandler>();
    struct Setup {
        const char* name;
        std::shared_ptr<NotificationService> service;
    };
    // Each handler is left out in turn, and once both are, to show that one of them alone does not
    // enable even the operations that might seem to need only that one.
    const Setup setups[] = {
        {"scheduler only", std::make_shared<NotificationService>(scheduler)},
        {"no receiver", std::make_shared<NotificationService>(registration, nullptr, scheduler)},
        {"no registration", std::make_shared<NotificationService>(nullptr, receiver, scheduler)},
    };
    // The std::function type lets lambdas of different types share one table. The result of
    // Execute() is dropped without a subscription, so the error must be thrown by the call itself
    // and not delivered through a stream.
    const std::pair<const char*, std::function<void(const std::shared_ptr<NotificationService>&)>> operations[] = {
        {"register", [](const auto& s) { Actions::RegisterNotifications(s).Execute(); }},
        {"token", [](const auto& s) { Actions::GetPushNotificationsToken(s).Execute(); }},
        {"messages", [](const auto& s) { Actions::ListenPushNotificationMessages(s).Execute(); }},
        {"consume", [](const auto& s) { Actions::ConsumeNotification(s).Execute(); }},
    };
    for (const auto& setup : setups) {
        for (const auto& [name, operation] : operations) {
            SCOPED_TRACE(std::string(setup.name) + ", " + name);
            try {
                operation(setup.service);
                ADD_FAILURE() << "no error";
            } catch (const Domain::Errors::PushNotificationRegistrationException& e) {
                // All twelve pairs of setup and operation give this same text, whichever handler
                // is missing.
                EXPECT_EQ(e.Message(),
                          "Push Notification Registration | MessageReceiver was not setup. Initialize "
                          "NotificationService with a Push Notification Registration");
            }
        }
    }
    // A refused push operation must not have touched the scheduler on the way.
    EXPECT_TRUE(scheduler->calls.empty());
}

TEST(NotificationServiceTest, WithBothPushHandlersTheFakesAnswer) {
    auto clock = std::make_shared<Rx::VirtualTimeScheduler>();
    auto service = std::make_shared<NotificationService>(
        std::make_shared<Registrations::FakePushNotificationsRegistrationHandler>(clock),
        std::make_shared<Receivers::FakePushNotificationsMessageReceiverHandler>(),
        std::make_shared<RecordingScheduler>());
    // There is no token before registration. Once the stream has yielded one, the service keeps it
    // and gives the same text here.
    EXPECT_TRUE(service->PushNotificationToken().IsAbsent());
    Korvane::Testing::Recorder<std::string> token(service->Register());
    // The fake answers at 1.0 on the virtual clock: at 0.99 there is nothing yet, and the further
    // 0.01 brings the token and completes the stream.
    clock->AdvanceBy(0.99);
    EXPECT_TRUE(token.Values().empty());
    clock->AdvanceBy(0.01);
    EXPECT_EQ(token.Values(), Lines{Registrations::FakePushNotificationsRegistrationHandler::FakeToken});
    EXPECT_TRUE(token.Completed());
    EXPECT_EQ(service->PushNotificationToken(), Maybe<std::string>(token.Values()[0]));
    clock->AdvanceBy(10);
    EXPECT_FALSE(token.Failed()) << "the time-out is left behind once the token came";

    Korvane::Testing::Recorder<Domain::PushNotificationMessage> messages(service->OnMessageReceived());
    EXPECT_TRUE(messages.Values().empty());
    EXPECT_FALSE(messages.Ended()) << "nothing feeds the receiver";
    // With both handlers present the call no longer throws, and having no notification is reported
    // as an absent value.
    EXPECT_TRUE(service->ConsumeNotification().IsAbsent());
}

TEST(FakePushNotificationsRegistrationHandlerTest, ItsOwnMessageStreamYieldsOneShopDeepLink) {
    // The clock is never advanced here, so the message has to arrive on subscription. The
    // service's stream in the test above stayed silent with the same kind of handler, so it does
    // not draw on this one.
    Registrations::FakePushNotificationsRegistrationHandler handler(std::make_shared<Rx::VirtualTimeScheduler>());
    Korvane::Testing::Recorder<Domain::PushNotificationMessage> messages(handler.OnMessageReceived());
    // Asserted because the next line reads the first element, which an empty list does not have.
    ASSERT_EQ(messages.Values().size(), 1u);
    const auto& message = messages.Values()[0];
    EXPECT_EQ(message.Id, "0");
    EXPECT_EQ(message.Deeplink(), Maybe<std::string>("game://shop/buy"));
    EXPECT_FALSE(message.NotificationWasOpened);
    EXPECT_TRUE(message.Error.IsAbsent());
    EXPECT_TRUE(messages.Completed());
}

TEST(PushNotificationMessageTest, TheDeepLinkIsTheFirstOfFourSpellingsThatTheDataHolds) {
    using Domain::TextMap;
    struct Case {
        const char* name;
        Maybe<TextMap> data;
        Maybe<std::string> deeplink;
    };
    // The rows pin the lookup order, with deeplink ahead of DeepLink and Deeplink ahead of
    // deepLink, whatever order the data was written in. The search goes by key and not by value:
    // in the last row deeplink is present without a value, so the result is absent although
    // Deeplink holds "b".
    const Case cases[] = {
        {"no data", {}, {}},
        {"no key", TextMap{{"link", std::string("x")}}, {}},
        {"lower case", TextMap{{"deeplink", std::string("a")}, {"DeepLink", std::string("d")}}, std::string("a")},
        {"Deeplink before deepLink", TextMap{{"deepLink", std::string("c")}, {"Deeplink", std::string("b")}},
         std::string("b")},
        {"the last spelling", TextMap{{"DeepLink", std::string("d")}}, std::string("d")},
        {"a null value", TextMap{{"deeplink", Maybe<std::string>()}, {"Deeplink", std::string("b")}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Domain::PushNotificationMessage("1", c.data, true, {}).Deeplink(), c.deeplink);
    }
}

}  // namespace
}  // namespace Korvane::Notifications::Infrastructure::Services
