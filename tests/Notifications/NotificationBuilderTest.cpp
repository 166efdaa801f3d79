/*
 * Checks how a notification is put together and how a launch time is worked out from an interval.
 * The builder collects fields through its With calls and judges them in Build(). Dates are
 * computed against a FixedClock that stands at NewYear2021 until a test advances it, so the
 * expected times can be written down exactly. Both refuse bad input with InvalidNotificationData.
 */
#include "Notifications/Domain/NotificationBuilder.h"

#include <gtest/gtest.h>

#include <limits>

#include "Notifications/Domain/Date.h"
#include "Notifications/Domain/Errors/InvalidNotificationData.h"
#include "Notifications/FixedClock.h"

namespace Korvane::Notifications::Domain {
namespace {

using namespace std::chrono_literals;

TEST(NotificationBuilderTest, ATitleAndAMessageAloneGiveBadgeOneAndTheDefaultIcon) {
    auto notification = NotificationBuilder::New().WithTitle("Daily reward").WithMesage("Come back").Build();
    EXPECT_EQ(notification.Title, "Daily reward");
    EXPECT_EQ(notification.Message, "Come back");
    EXPECT_EQ(notification.BadgeNumber, 1);
    EXPECT_EQ(notification.SmallImageName, Maybe<std::string>("default_icon"));
    EXPECT_TRUE(notification.Ticker.IsAbsent());
    EXPECT_TRUE(notification.LargeImageName.IsAbsent());
    EXPECT_TRUE(notification.SoundName.IsAbsent());
    EXPECT_TRUE(notification.Payload.IsAbsent());
}

TEST(NotificationBuilderTest, EveryFieldGivenIsKeptAndAnEmptySmallImageStaysEmpty) {
    auto payload = Json::JsonObject::Create().Add("match", "7");
    auto notification = NotificationBuilder::New()
                            .WithTitle("t")
                            .WithMesage("m")
                            .WithBadgeNumber(0)
                            .WithTicker("tick")
                            .WithSmallImage("")
                            .WithLargeImage("large")
                            .WithSound("ding")
                            .WithPayload(payload)
                            .Build();
    // A zero that was given must survive: the default badge of 1 applies only when no number was
    // set.
    EXPECT_EQ(notification.BadgeNumber, 0);
    EXPECT_EQ(notification.Ticker, Maybe<std::string>("tick"));
    EXPECT_EQ(notification.SmallImageName, Maybe<std::string>(""));
    EXPECT_EQ(notification.LargeImageName, Maybe<std::string>("large"));
    EXPECT_EQ(notification.SoundName, Maybe<std::string>("ding"));
    // Asserted, not just expected, because the next line dereferences the payload.
    ASSERT_TRUE(notification.Payload.IsPresent());
    EXPECT_EQ(notification.Payload->ToString(), R"({"match":"7"})");
}

TEST(NotificationBuilderTest, TheTitleThenTheMessageMustBeGivenAndNotEmpty) {
    struct Case {
        const char* name;
        Maybe<std::string> title;
        Maybe<std::string> message;
        const char* error;
    };
    const char* noTitle = "Title cannot be null. Please provide a Title";
    const char* noMessage = "Message cannot be null. Please provide a Message";
    // With both texts missing the title's error wins, which fixes the order of the checks. An
    // empty text gives the same error as one never set.
    const Case cases[] = {
        {"nothing", {}, {}, noTitle},
        {"empty title", std::string(), std::string("m"), noTitle},
        {"no title, a message", {}, std::string("m"), noTitle},
        {"no message", std::string("t"), {}, noMessage},
        {"empty message", std::string("t"), std::string(), noMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto builder = NotificationBuilder::New();
        // An absent value skips the setter, so Build() meets a field that was never touched. The
        // setter's result is dropped here, so the test relies on the setter changing the builder
        // itself.
        if (c.title) builder.WithTitle(*c.title);
        if (c.message) builder.WithMesage(*c.message);
        try {
            builder.Build();
            // Reached only when Build() did not throw. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "built";
        } catch (const Errors::InvalidNotificationData& e) {
            EXPECT_EQ(e.Message(), c.error);
            EXPECT_EQ(e.TypeName(), "InvalidNotificationData");
        }
    }
}

TEST(DateTest, ALaunchTimeIsFixedWhenTheDateIsMade) {
    // The clock is never passed to Date, yet the dates are measured from its time, so it must
    // exist before the table below is built.
    Testing::FixedClock clock;
    struct Case {
        const char* name;
        Date date;
        std::chrono::system_clock::duration after;
    };
    // Fractions are kept, as 1.5 seconds gives 1500 ms, and a negative interval is accepted and
    // gives a time before now.
    const Case cases[] = {
        {"90 minutes", Date::FromMinutes(90), 90min},
        {"1.5 seconds", Date::FromSeconds(1.5f), 1500ms},
        {"36 hours", Date::FromHours(36), 36h},
        {"2 days", Date::FromDays(2), 48h},
        {"a custom span", Date::FromCustom(std::chrono::duration<double>(26 * 3600.0)), 26h},
        {"nothing", Date::FromSeconds(0), 0s},
        {"the past", Date::FromMinutes(-1), -1min},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.date.Value(), Testing::FixedClock::NewYear2021 + c.after);
    }
    // Made before the clock moves. A date worked out on reading would give New Year plus 150
    // minutes after the advance, not plus 90.
    auto made = Date::FromMinutes(90);
    clock.Advance(1h);
    EXPECT_EQ(made.Value(), Testing::FixedClock::NewYear2021 + 90min) << "the date does not move with the clock";
}

TEST(DateTest, AnIntervalEndingPastTheClocksRangeIsRefusedRatherThanWrapped) {
    Testing::FixedClock clock;
    using Span = std::chrono::duration<double>;
    constexpr double day = 86400;
    struct Case {
        const char* name;
        Span interval;
    };
    // The limits are those of a 64-bit count of nanoseconds around 1970. From 2021, 242 years lead
    // to 2263 and 345 years back to 1676, each just outside. Not a number compares false with both
    // limits, so a check that only asks whether the value is too large or too small would let it
    // through.
    const Case refused[] = {
        {"the backend's longest wait", Span(10'675'199.0 * day)},
        {"242 years, past 2262-04-11", Span(242 * 365.25 * day)},
        {"345 years back, before 1677-09-21", Span(-345 * 365.25 * day)},
        {"infinity", Span(std::numeric_limits<double>::infinity())},
        {"not a number", Span(std::numeric_limits<double>::quiet_NaN())},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Date::FromCustom(c.interval), Errors::InvalidNotificationData);
    }
    EXPECT_THROW(Date::FromDays(1e9f), Errors::InvalidNotificationData);
    // Up to the range's end the launch time is now plus the interval.
    const auto latest = Testing::FixedClock::TimePoint::max() - Testing::FixedClock::NewYear2021;
    // 241 years of 365 days end late in 2261, still inside the range. The span is a whole number
    // of seconds that a double holds exactly, so the result can be compared for equality.
    EXPECT_EQ(Date::FromCustom(Span(std::chrono::hours(24 * 365 * 241))).Value(),
              Testing::FixedClock::NewYear2021 + std::chrono::hours(24 * 365 * 241));
    // A span of about 7.6 billion seconds in a double has steps of roughly a microsecond, so the
    // result is checked within bounds and not for equality.
    const auto nearTheEnd = Date::FromCustom(std::chrono::duration_cast<Span>(latest - 1ms)).Value();
    // A sum that wrapped round would land before the clock's time and fail here.
    EXPECT_GT(nearTheEnd, Testing::FixedClock::NewYear2021);
    EXPECT_LT(Testing::FixedClock::TimePoint::max() - nearTheEnd, 2ms);
}

}  // namespace
}  // namespace Korvane::Notifications::Domain
