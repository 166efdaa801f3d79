/*
 * Checks the action that turns the notification the app was launched from into a stream of at most
 * one value. Execute() itself reads nothing; each subscription asks the scheduler, through the
 * service, for the id and payload and parses the payload as a JSON object into a map of texts. The
 * stream then yields and completes, completes without a value, or fails with a reader error.
 * LaunchScheduler's fields are changed between subscriptions to show which of these happens.
 */
#include "Notifications/Actions/RetrieveLocalNotification.h"

#include <gtest/gtest.h>

#include "Foundation/Json/Errors.h"
#include "Notifications/Infrastructure/Schedulers/FakeNotificationScheduler.h"
#include "Notifications/Infrastructure/Services/NotificationService.h"
#include "Support/Recorder.h"

namespace Korvane::Notifications::Actions {
namespace {

using Domain::ArrivedLocalNotification;
using Domain::TextMap;

// A scheduler that answers the launch queries as a test sets them, and counts them.
class LaunchScheduler final : public Domain::INotificationScheduler {
public:
    void SetAndroidChannelId(const std::string&) override {}
    void SetAndroidChannelName(const std::string&) override {}
    void Schedule(const Domain::Notification&, const Domain::Date&) override {}
    void CancelAll() override {}
    void ClearAll() override {}
    void ClearBadgeNumber() override {}
    bool NotificationsEnabled() override { return true; }
    // Only payload reads are counted; a query for the id leaves the count alone.
    Maybe<std::string> GetLaunchPayload() override {
        ++reads;
        return payload;
    }
    Maybe<std::string> GetNotificationId() override { return id; }

    // Both start absent, which is how a launch without a notification looks.
    Maybe<std::string> id;
    Maybe<std::string> payload;
    int reads = 0;
};

TEST(RetrieveLocalNotificationTest, TheFakeSchedulersLaunchGivesItsIdAndAOneEntryMap) {
    auto service = std::make_shared<Infrastructure::Services::NotificationService>(
        std::make_shared<Infrastructure::Schedulers::FakeNotificationScheduler>());
    Korvane::Testing::Recorder<ArrivedLocalNotification> arrived(RetrieveLocalNotification(service).Execute());
    EXPECT_EQ(arrived.Values(), (std::vector<ArrivedLocalNotification>{
                                    {"FakeNotificationId", TextMap{{"message", std::string("This is a fake payload")}}}}));
    EXPECT_TRUE(arrived.Completed());
}

TEST(RetrieveLocalNotificationTest, EverySubscriberReadsTheLaunchAfreshAndNoPayloadMeansNoValue) {
    auto scheduler = std::make_shared<LaunchScheduler>();
    auto stream =
        RetrieveLocalNotification(std::make_shared<Infrastructure::Services::NotificationService>(scheduler)).Execute();
    EXPECT_EQ(scheduler->reads, 0) << "nothing is read before a subscription";

    // The Recorder subscribes as it is built, so this line causes the first read.
    Korvane::Testing::Recorder<ArrivedLocalNotification> none(stream);
    EXPECT_TRUE(none.Values().empty());
    EXPECT_TRUE(none.Completed());

    // The stream made earlier is used again and still sees these values, because it queries the
    // scheduler anew and keeps no snapshot.
    scheduler->id = std::string("7");
    scheduler->payload = std::string(R"({"match":"7"})");
    Korvane::Testing::Recorder<ArrivedLocalNotification> one(stream);
    EXPECT_EQ(one.Values(), (std::vector<ArrivedLocalNotification>{{"7", TextMap{{"match", std::string("7")}}}}));
    // One read for each of the two subscriptions, so a single subscription must not query the
    // payload twice.
    EXPECT_EQ(scheduler->reads, 2);
}

TEST(RetrieveLocalNotificationTest, APayloadThatIsNotAJsonObjectEndsTheStreamWithATypedError) {
    auto scheduler = std::make_shared<LaunchScheduler>();
    auto stream =
        RetrieveLocalNotification(std::make_shared<Infrastructure::Services::NotificationService>(scheduler)).Execute();
    // Valid JSON that is not an object fails just like broken JSON, and text after a complete
    // object is not ignored. A payload that is present but empty is an error too, while an absent
    // one completes quietly.
    for (const char* payload : {"", "[1,2]", "\"text\"", "{\"a\":", "{\"a\":1}garbage", "null"}) {
        SCOPED_TRACE(payload);
        scheduler->payload = std::string(payload);
        Korvane::Testing::Recorder<ArrivedLocalNotification> arrived(stream);
        EXPECT_TRUE(arrived.Values().empty());
        EXPECT_TRUE(arrived.FailedWith<Json::JsonReaderException>()) << arrived.ErrorMessage();
    }
}

TEST(RetrieveLocalNotificationTest, MembersThatAreNotTextsKeepTheirJsonTextAndNullIsAbsent) {
    // A nested object is kept as its JSON text, inner quotes included. A null member keeps its key
    // with an absent value, which differs from the empty text of "e".
    EXPECT_EQ(RetrieveLocalNotification::ReadPayload(
                  R"({"s":"x","n":1.5,"b":true,"z":null,"o":{"k":[1,"2"]},"e":""})"),
              (TextMap{{"s", std::string("x")},
                       {"n", std::string("1.5")},
                       {"b", std::string("true")},
                       {"z", Maybe<std::string>()},
                       {"o", std::string(R"({"k":[1,"2"]})")},
                       {"e", std::string()}}));
    // An empty object is a valid payload and gives an empty map, unlike the bare null above, which
    // is an error.
    EXPECT_EQ(RetrieveLocalNotification::ReadPayload("{}"), TextMap{});
}

}  // namespace
}  // namespace Korvane::Notifications::Actions
