/*
 * These tests follow a metric from the metrics service to the two analytics SDKs and compare the
 * exact calls each one receives. The service is built from two keys, an app id, a log switch, a
 * credentials store and an account store. On each publish it reads the stored user and the
 * account, updates the user on both SDKs and then sends the event. The fixture fixes the local
 * clock and keeps all storage in memory, so dates, balances and call order can be predicted.
 */
#include "Analytics/Metrics/EngineMetricsService.h"

#include <gtest/gtest.h>

#include <memory>

#include "Analytics/AnalyticsSdks.h"
#include "Foundation/Utilities/Configuration.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Error.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Services/Infrastructure/EngineCredentialsService.h"
#include "Services/Infrastructure/EngineInMemoryAccountService.h"
#include "Support/ConsoleCapture.h"
#include "Support/InMemorySecureStorage.h"
#include "Support/ScopedLocalClock.h"

namespace Korvane::Generic::Metrics {
namespace {

using namespace std::chrono_literals;
using Analytics::Data::Properties;
using Analytics::Testing::AnalyticsSdks;
using Native::SdkCall;
using Native::SdkMap;
using Tallorin::Services::Dtos::User;
using Calls = std::vector<SdkCall>;
using Methods = std::vector<std::string>;

// Keeps the entries in the order given, because the tests compare maps by position. The entries
// come in by value, so their texts can be moved out.
SdkMap TextMap(std::vector<std::pair<std::string, std::string>> entries) {
    SdkMap map;
    for (auto& [key, value] : entries) map.emplace_back(std::move(key), std::move(value));
    return map;
}

// The SDK helper is declared first, so both SDKs are reset before anything else in the fixture is
// set up, and again after the rest is gone. Credentials and account share one preferences object,
// which a test may also write to directly.
class EngineMetricsServiceTest : public ::testing::Test {
protected:
    static constexpr const char* IosAppId = "482915736";

    std::unique_ptr<EngineMetricsService> Make(const std::string& amplitudeKey = "amp-key",
                                               const std::string& appsFlyerKey = "af-key", bool withLogTagger = false) {
        auto service = std::make_unique<EngineMetricsService>(amplitudeKey, appsFlyerKey, IosAppId, withLogTagger,
                                                              credentials, account);
        // Drops the calls made while the service starts, so a test sees just what its own actions
        // cause. A test about the start itself has to build the service directly or read the full
        // SDK logs.
        sdks.Forget();
        return service;
    }

    // Ana, who joined 36 hours ago, signed in with an e-mail address.
    User Ana() const {
        return User{.Id = 42,
                    .Username = "ana",
                    .Email = "ana@example.com",
                    .DeviceLanguage = "es",
                    .Session = "qz_session=abc",
                    .jwt_token = "jwt",
                    .refresh_token = "refresh",
                    .JoinDate = Testing::LocalTime(2024, 3, 9, 0),
                    .ExpirationTime = Testing::LocalTime(2024, 4, 1)};
    }

    // The user properties of the last user update of the product-analytics SDK.
    SdkMap LastUserProperties() {
        // Searches from the end because one event sends two user updates, and only the later one
        // carries that event's fresh properties. The result is empty if there was no update.
        const auto calls = sdks.ProductCalls();
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->Method == "SetUserProperties") return call->Values;
        }
        return {};
    }

    AnalyticsSdks sdks;
    Testing::ScopedLocalClock clock{Testing::LocalTime(2024, 3, 10, 12)};
    std::shared_ptr<Storage::InMemoryPreferences> preferences = std::make_shared<Storage::InMemoryPreferences>();
    std::shared_ptr<Tallorin::Services::Infrastructure::EngineCredentialsService> credentials =
        std::make_shared<Tallorin::Services::Infrastructure::EngineCredentialsService>(
            "prod", preferences, std::make_shared<Korvane::Testing::InMemorySecureStorage>());
    std::shared_ptr<Tallorin::Services::Infrastructure::EngineInMemoryAccountService> account =
        std::make_shared<Tallorin::Services::Infrastructure::EngineInMemoryAccountService>("prod", preferences);
};

TEST_F(EngineMetricsServiceTest, TheAttributionSdkStartsFirstAndTheProductAnalyticsLoggingIsOffAfterward) {
    // Built without Make, which would forget the very start-up calls being checked here.
    auto service = std::make_unique<EngineMetricsService>("amp-key", "af-key", IosAppId, false, credentials, account);
    EXPECT_EQ(sdks.AttributionCalls(), (Calls{{"SetIsDebug", {Korvane::Engine::Debug::IsDebugBuild()}, {}},
                                              {"InitSdk", {std::string("af-key"), std::string(IosAppId), false}, {}},
                                              {"StartSdk", {}, {}}}));
    EXPECT_EQ(AnalyticsSdks::Methods(sdks.ProductCalls()),
              (Methods{"TrackSessionEvents", "SetLogging", "Init", "SetLogging"}));
    EXPECT_FALSE(sdks.Product().Logging());

    // The order across the two SDKs: a product-analytics SDK that fails to start finds the other started.
    sdks.Product().FailOn("Init", std::make_exception_ptr(Error("no network")));
    // Clears the calls of the first service, so the three calls found below must come from the
    // second start, the one that throws.
    sdks.Attribution().Reset();
    EXPECT_THROW(Make(), Error);
    EXPECT_EQ(AnalyticsSdks::Methods(sdks.Attribution().Calls()), (Methods{"SetIsDebug", "InitSdk", "StartSdk"}));
}

// No user is saved, so neither SDK gets a user id or user properties and the id stays empty. The
// event still reaches both, and an event published without properties arrives with an empty map.
TEST_F(EngineMetricsServiceTest, WithoutAStoredUserEventsGoOutWithoutAnyUserCall) {
    auto service = Make();
    service->PublishMetric("nav_shop", Properties(Properties::Map{{"from", std::string("dashboard")}}));
    service->PublishMetric("cnv_splash");
    EXPECT_EQ(sdks.ProductCalls(), (Calls{{"LogEvent", {std::string("nav_shop")}, {{"from", std::string("dashboard")}}},
                                          {"LogEvent", {std::string("cnv_splash")}, {}}}));
    EXPECT_EQ(sdks.AttributionCalls(),
              (Calls{{"SendEvent", {std::string("nav_shop")}, TextMap({{"from", "dashboard"}})},
                     {"SendEvent", {std::string("cnv_splash")}, {}}}));
    EXPECT_EQ(service->UserInfo().Id(), "");
}

// Setting the id and setting the properties each notify the SDKs once, which makes two updates
// before the event. The first still carries an empty property map, because the properties have not
// been set yet. The attribution SDK receives the id on both updates but none of the properties.
TEST_F(EngineMetricsServiceTest, EveryEventFollowsTwoUserUpdatesPerTaggerWithTheFifteenPropertiesInOrder) {
    credentials->Save(Ana());
    preferences->SetInt(Tallorin::Configuration::TutorialKey, 1);
    account->SetCoinsAmount(120);
    account->SetMarkWordPowerUpAmount(3);
    account->SetDoubleScoreAmount(0);
    account->SetSuggestWordsAmount(5);
    account->SetTimeFreezeAmount(1);
    account->SetGrantWordsAmount(2);
    account->SetUserIsBuyer();
    auto service = Make();

    service->PublishMetric("nav_shop", Properties(Properties::Map{{"from", std::string("dashboard")}}));

    // Every value arrives as text, including counts and flags. The user joined on 9 March at 00:00
    // and the clock stands at 10 March 12:00, so 36 hours give "1" day. The tutorial preference of
    // 1 becomes "true", and the power-up set to 0 is still sent, as "0".
    const SdkMap fifteen = TextMap({{"username", "ana"},
                                    {"mail", "ana@example.com"},
                                    {"join_date", "03/09/2024 00:00:00"},
                                    {"days_since_join", "1"},
                                    {"is_social", "false"},
                                    {"language_device", "es"},
                                    {"tutorial_finished", "true"},
                                    {"coins_balance", "120"},
                                    {"pu_mark_word_balance", "3"},
                                    {"pu_double_score_balance", "0"},
                                    {"pu_suggest_words_balance", "5"},
                                    {"pu_time_freeze_balance", "1"},
                                    {"pu_grant_words_balance", "2"},
                                    {"is_buyer", "true"},
                                    {"has_adsFree", "false"}});
    EXPECT_EQ(sdks.ProductCalls(),
              (Calls{{"SetUserId", {std::string("42")}, {}},
                     {"SetUserProperties", {}, {}},
                     {"SetUserId", {std::string("42")}, {}},
                     {"SetUserProperties", {}, fifteen},
                     {"LogEvent", {std::string("nav_shop")}, {{"from", std::string("dashboard")}}}}));
    EXPECT_EQ(sdks.AttributionCalls(),
              (Calls{{"SetCustomerUserId", {std::string("42")}, {}},
                     {"SetCustomerUserId", {std::string("42")}, {}},
                     {"SendEvent", {std::string("nav_shop")}, TextMap({{"from", "dashboard"}})}}));

    // The account is read anew for every event.
    account->SetCoinsAmount(80);
    // Without this, the first event's five calls would be listed together with those of the
    // second.
    sdks.Forget();
    service->PublishMetric("ecn_buy_powerup");
    EXPECT_EQ(AnalyticsSdks::Methods(sdks.ProductCalls()),
              (Methods{"SetUserId", "SetUserProperties", "SetUserId", "SetUserProperties", "LogEvent"}));
    // Position 7 is coins_balance in the list of fifteen above; it went from 120 to 80 with no new
    // service being built.
    EXPECT_EQ(std::get<std::string>(LastUserProperties()[7].second), "80");
}

// The first event stores the e-mail in the service's user info. The second user has none, so the
// key is left out of the update and the stored value stays in place: there are still fifteen
// properties, with mail at position 1. Values that are present, such as is_social, do replace the
// earlier ones.
TEST_F(EngineMetricsServiceTest, AValueTheUserLacksIsLeftOutAndKeepsTheValueOfAnEarlierEvent) {
    credentials->Save(Ana());
    auto service = Make();
    service->PublishMetric("nav_dashboard");

    auto withoutMail = Ana();
    withoutMail.Email.clear();
    withoutMail.FacebookName = "Ana Facebook";
    credentials->Save(withoutMail);
    sdks.Forget();
    service->PublishMetric("nav_dashboard");

    const auto properties = LastUserProperties();
    ASSERT_EQ(properties.size(), 15u);
    EXPECT_EQ(properties[1], (std::pair<std::string, Native::SdkValue>{"mail", std::string("ana@example.com")}));
    EXPECT_EQ(properties[4], (std::pair<std::string, Native::SdkValue>{"is_social", std::string("true")}));

    // An empty string passes the filter and would overwrite an earlier value; a value of none is
    // dropped and leaves it alone.
    EXPECT_EQ(EngineMetricsService::FilterNullProperties(Properties(Properties::Map{
                                                             {"a", std::string("1")},
                                                             {"b", std::monostate()},
                                                             {"c", std::string()},
                                                         }))
                  .Data(),
              (Properties::Map{{"a", std::string("1")}, {"c", std::string()}}))
        << "only a value of none is left out";
}

// Hours are divided by 24 and the rest is dropped: 23 hours give 0, 36 give 1 and exactly 48 give
// 2. One service handles all four cases, which also shows that the saved user is read again for
// each event.
TEST_F(EngineMetricsServiceTest, DaysSinceJoiningAreWholeDaysTruncated) {
    const std::pair<std::chrono::hours, const char*> cases[] = {{0h, "0"}, {23h, "0"}, {36h, "1"}, {48h, "2"}};
    auto service = Make();
    for (const auto& [ago, days] : cases) {
        SCOPED_TRACE(days);
        auto user = Ana();
        user.JoinDate = LocalClock::Now() - ago;
        credentials->Save(user);
        service->PublishMetric("nav_dashboard");
        EXPECT_EQ(std::get<std::string>(LastUserProperties()[3].second), days);
    }
}

// An empty key is not an error. The service starts, writes one console line naming the destination
// that gets nothing, and sends every event to the other SDK as usual.
TEST_F(EngineMetricsServiceTest, AnEmptyKeyLeavesThatTaggerOutWithOneLineAndTheOtherGetsEveryEvent) {
    credentials->Save(Ana());
    {
        Korvane::Testing::ConsoleCapture console;
        auto service = Make("", "af-key");
        EXPECT_EQ(console.Lines(), std::vector<std::string>{
                                       "Metrics: no product-analytics key is set; events are not sent to amplitude"});
        // Reads the full log rather than ProductCalls, because Make has already moved the mark and
        // would hide a call made during the start.
        EXPECT_TRUE(sdks.Product().Calls().empty()) << "the product-analytics SDK is never touched";
        service->PublishMetric("nav_shop");
        EXPECT_TRUE(sdks.Product().Calls().empty());
        EXPECT_EQ(AnalyticsSdks::Methods(sdks.AttributionCalls()),
                  (Methods{"SetCustomerUserId", "SetCustomerUserId", "SendEvent"}));
    }
    // The checks below read the full logs again, so the calls of the first half have to be
    // cleared.
    sdks.Product().Reset();
    sdks.Attribution().Reset();
    {
        Korvane::Testing::ConsoleCapture console;
        auto service = Make("amp-key", "");
        EXPECT_EQ(console.Lines(),
                  std::vector<std::string>{"Metrics: no attribution key is set; events are not sent to appsflyer"});
        EXPECT_TRUE(sdks.Attribution().Calls().empty());
        service->PublishMetric("nav_shop");
        EXPECT_TRUE(sdks.Attribution().Calls().empty());
        EXPECT_EQ(AnalyticsSdks::Methods(sdks.ProductCalls()),
                  (Methods{"SetUserId", "SetUserProperties", "SetUserId", "SetUserProperties", "LogEvent"}));
    }
}

// The console stays silent by default even though the same event goes to both SDKs. With the log
// tagger on, it is told of the same steps as they are.
TEST_F(EngineMetricsServiceTest, TheConsoleHearsOfEventsOnlyWithTheLogTagger) {
    credentials->Save(Ana());
    Korvane::Testing::ConsoleCapture console;
    Make()->PublishMetric("nav_shop");
    EXPECT_TRUE(console.Lines().empty());

    auto logged = Make("amp-key", "af-key", true);
    logged->PublishMetric("nav_shop", Properties(Properties::Map{{"from", std::string("dashboard")}}));
    ASSERT_EQ(console.Lines().size(), 3u) << "two user updates, then the event";
    // Nothing follows the id, because this first update comes before the user's properties are
    // set.
    EXPECT_EQ(console.Lines()[0], "Metrics:  User Id: 42, ");
    EXPECT_EQ(console.Lines()[2], "Metrics:  nav_shop: from = dashboard ");
}

// The product-analytics tagger runs before the attribution one. Its error is not caught on the
// way, so the attribution SDK never hears of the event and the caller of PublishMetric gets the
// exception. No user is saved, so no user update could reach the attribution SDK either.
TEST_F(EngineMetricsServiceTest, ATaggerThatFailsStopsTheEventForTheTaggersAfterItAndReachesThePublisher) {
    auto service = Make();
    sdks.Product().FailOn("LogEvent", std::make_exception_ptr(Error("sdk down")));
    EXPECT_THROW(service->PublishMetric("nav_shop"), Error);
    EXPECT_TRUE(sdks.AttributionCalls().empty());
}

}  // namespace
}  // namespace Korvane::Generic::Metrics
