/*
 * Exercises the services that read and change a user's account settings: the power-up and rating
 * flags, the tutorial flags, the ads-free flag and the free continues. They share the
 * authenticated client, and most of their requests go to one settings path, with GET to read and
 * POST to set a flag. Updates without a returned stream are awaited by AwaitRequests, and their
 * errors are collected by a handler that SetUp installs. The tutorial, ads and continue services
 * keep what they last fetched, so the tests also check when that copy changes and when it must
 * stay.
 */
#include <gtest/gtest.h>

#include "Foundation/Web/UnauthorizedError.h"
#include "Platform/Rx/Observer.h"
#include "Services/Infrastructure/AccountSettings.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "Services/Infrastructure/EngineAdsDisabler.h"
#include "Services/Infrastructure/EngineFreeContinue.h"
#include "Services/Infrastructure/HttpAccountService.h"
#include "Services/Infrastructure/HttpTutorialService.h"
#include "Services/Infrastructure/Orvu.h"
#include "Services/ServiceErrors.h"
#include "backend/World/Settings.h"

namespace Korvane::Tallorin::Services::Infrastructure {
namespace {

using Backend::Reply;
using PowerUp = HttpAccountService::PowerUp;

// Reads and updates use this same path, so a count of RequestsTo(kSettingsPath) includes both GET
// and POST.
constexpr const char* kSettingsPath = "/ixtal/account-settings";

class AccountSettingsServicesTest : public Testing::ClientLayerFixture {
protected:
    // The base fixture is set up first and torn down last, so the error handler is in place only
    // while the base fixture is ready.
    void SetUp() override {
        ClientLayerFixture::SetUp();
        user = AddDeviceUser();
        // The services below send through the authenticated client, which fails a call when no
        // credentials are stored.
        StoreSignedIn(user);
        const AccountSettings urls(backend.BaseUrl() + "/ixtal");
        account = std::make_shared<HttpAccountService>(authenticated, urls);
        tutorials = std::make_shared<HttpTutorialService>(authenticated, urls);
        ads = std::make_shared<EngineAdsDisabler>(authenticated, urls);
        continues = std::make_shared<EngineFreeContinue>(authenticated, Orvu(backend.BaseUrl() + "/ixtal"), urls);
        // The handler is process-wide and captures this, so TearDown has to put the previous one
        // back before the fixture is destroyed.
        previousHandler = Rx::SetUnhandledErrorHandler([this](const std::exception_ptr& e) { unhandled.push_back(e); });
    }
    void TearDown() override {
        Rx::SetUnhandledErrorHandler(previousHandler);
        ClientLayerFixture::TearDown();
    }
    // The backend's own record. A change made here is invisible to the services until their next
    // fetch.
    Backend::Settings& Settings() { return world.Get<Backend::Settings>(); }
    // Pumps until the backend has received that many requests for the path.
    void AwaitRequests(const std::string& path, std::size_t count) {
        // The log alone only shows that the backend was reached; with no active transfer left, the
        // client has its answer as well. The count is a total since the log was last empty, not a
        // number of new requests.
        PumpUntil([&] { return RequestsTo(path).size() >= count && facility.ActiveTransfers() == 0; });
    }

    std::int64_t user = 0;
    std::shared_ptr<HttpAccountService> account;
    std::shared_ptr<HttpTutorialService> tutorials;
    std::shared_ptr<EngineAdsDisabler> ads;
    std::shared_ptr<EngineFreeContinue> continues;
    Rx::UnhandledErrorHandler previousHandler;
    // Errors of streams that nobody listens to, in the order they arrived. It is the only place
    // where a failed fire-and-forget update shows up.
    std::vector<std::exception_ptr> unhandled;
};

TEST_F(AccountSettingsServicesTest, TheLocalMembersAreInertWhateverTheBackendHolds) {
    // The amount is not kept: the getter below returns an empty string, not "50".
    account->SetCoinsAmount(50);
    EXPECT_EQ(account->GetCoinsAmount(), "");
    EXPECT_TRUE(account->IsAvailableForPublicMatching());
    EXPECT_FALSE(account->GetUserHasAdsFree());
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(AccountSettingsServicesTest, ASeenPowerUpTutorialIsSentAtOnceWithItsOwnFlag) {
    const std::pair<PowerUp, const char*> cases[] = {{PowerUp::MarkWord, "MarkWordTutorial"},
                                                     {PowerUp::DoubleScore, "DoubleScoreTutorial"},
                                                     {PowerUp::SuggestWords, "SuggestWordsTutorial"},
                                                     {PowerUp::TimeFreeze, "TimeFreezeTutorial"},
                                                     {PowerUp::GrantWords, "GrantWordsTutorial"}};
    // The log is not cleared between rounds, so the awaited total grows from 1 to 5.
    std::size_t sent = 0;
    for (const auto& [powerUp, flag] : cases) {
        SCOPED_TRACE(flag);
        account->SeeTutorial(powerUp);
        AwaitRequests(kSettingsPath, ++sent);
        const auto request = RequestsTo(kSettingsPath).back();
        EXPECT_EQ(request.Method, "POST");
        // Put together around the flag, so MarkWord gives {"MarkWordTutorial":true}: one update
        // carries its own flag and no other.
        EXPECT_EQ(request.Body, std::string(R"({")") + flag + R"(":true})");
        // Also checks the effect, as the update has no result of its own that could be looked at.
        EXPECT_EQ(Settings().Of(user).at(flag), true);
    }
}

TEST_F(AccountSettingsServicesTest, ThePowerUpTutorialMapReadsMissingFlagsAsFalse) {
    // The flag is spelled in lower case on purpose of the check below: it must still count for
    // MarkWord, while the unknown member is ignored.
    backend.Answer("GET", kSettingsPath, Reply{200, R"({"markwordtutorial":true,"Unknown":1})"});
    auto map = Run(account->FetchPowerupsTutorial());
    ASSERT_EQ(map->Values().size(), 1u) << ErrorMessage(map->Error());
    // The map has an entry for each of the five power-ups even though the answer names one, so a
    // caller can look any of them up.
    const std::map<PowerUp, bool> expected{{PowerUp::MarkWord, true},
                                           {PowerUp::DoubleScore, false},
                                           {PowerUp::SuggestWords, false},
                                           {PowerUp::TimeFreeze, false},
                                           {PowerUp::GrantWords, false}};
    EXPECT_EQ(map->Values()[0], expected);
}

TEST_F(AccountSettingsServicesTest, TheRatingIsReadInAnyCaseAndSetByAFireAndForgetUpdate) {
    auto before = Run(account->GetHasRated());
    EXPECT_EQ(before->Values(), std::vector<bool>{false});
    account->SetHasRated();
    // Two, because the read above was the first request to this path and the update is the second.
    // Reading before the update has landed could still give false.
    AwaitRequests(kSettingsPath, 2);
    EXPECT_EQ(Run(account->GetHasRated())->Values(), std::vector<bool>{true});
    // Replaces the backend's stored settings by a body in lower case, the other spelling in which
    // the flag must be understood.
    backend.Answer("GET", kSettingsPath, Reply{200, R"({"ratedapp":true})"});
    EXPECT_EQ(Run(account->GetHasRated())->Values(), std::vector<bool>{true});
}

TEST_F(AccountSettingsServicesTest, AFailedFireAndForgetUpdateOnlyReachesTheUnhandledErrorLog) {
    backend.Answer("POST", kSettingsPath, Reply{500, "settings are down"});
    account->SetQuestTutorialSeen();
    AwaitRequests(kSettingsPath, 1);
    // A wait of its own, since the transfer may be over before the error has been handed to the
    // handler.
    PumpUntil([&] { return !unhandled.empty(); });
    // The message is the body of the 500 answer.
    EXPECT_EQ(ErrorMessage(unhandled.at(0)), "settings are down");
    EXPECT_TRUE(reported.empty());
}

TEST_F(AccountSettingsServicesTest, EachReadMapsItsHttpErrors) {
    // With a usable refresh token the 401 cases would first be renewed; with an expired one the
    // 401 reaches the service's mapping.
    world.Accounts().ExpireRefreshTokens(user);
    struct Case {
        const char* name;
        int status;
        std::function<std::exception_ptr()> call;
        std::function<bool(const std::exception_ptr&)> expected;
    };
    // A generic lambda, because the fetches emit different types and only their error matters
    // here.
    auto errorOf = [this](auto stream) { return Run(stream)->Error(); };
    // Compares the class by name and expects the message to end in the answer's body. The length
    // is checked first, because size() - 4 would wrap around for a shorter message and substr
    // would throw.
    auto endsWithBody = [](const char* type) {
        return [type](const std::exception_ptr& e) {
            const auto message = ErrorMessage(e);
            return ErrorTypeName(e) == type && message.size() >= 4 && message.substr(message.size() - 4) == "down";
        };
    };
    auto unauthorized = [](const std::exception_ptr& e) { return IsError<Generic::UnauthorizedError>(e); };
    // The services treat the body differently: the tutorial and ads errors put it at the end of
    // their message, the rating error's message is exactly the body, and for the free continues
    // only the class is checked.
    const Case cases[] = {
        {"tutorial fetch 500", 500, [&] { return errorOf(tutorials->Fetch()); }, endsWithBody("CouldNotFetchTutorialData")},
        {"tutorial fetch 401", 401, [&] { return errorOf(tutorials->Fetch()); }, unauthorized},
        {"ads fetch 500", 500, [&] { return errorOf(ads->Fetch()); }, endsWithBody("CouldNotFetchAdsFree")},
        {"ads fetch 401", 401, [&] { return errorOf(ads->Fetch()); }, unauthorized},
        {"free continues 500", 500, [&] { return errorOf(continues->Fetch()); },
         [](const std::exception_ptr& e) { return IsError<CouldNotFetchFreeContinueAmount>(e); }},
        {"rating 500", 500, [&] { return errorOf(account->GetHasRated()); },
         [](const std::exception_ptr& e) { return ErrorMessage(e) == "down"; }},
        {"power-up map 401", 401, [&] { return errorOf(account->FetchPowerupsTutorial()); }, unauthorized},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.Answer("GET", kSettingsPath, Reply{c.status, "down"});
        const auto error = c.call();
        EXPECT_TRUE(c.expected(error)) << ErrorTypeName(error) << ": " << ErrorMessage(error);
    }
    // After nothing but failed fetches, the services still give their starting values.
    EXPECT_FALSE(ads->UserHasAdsFree());
    EXPECT_EQ(continues->Amount(), 0);
}

TEST_F(AccountSettingsServicesTest, TheTutorialFlagsAreFalseUntilFetchedAndFollowEachAnswer) {
    EXPECT_FALSE(tutorials->HasAccountSettings());
    EXPECT_FALSE(tutorials->IsDoubleBonusTutorialSeen());
    EXPECT_FALSE(tutorials->IsQuestTutorialSeen());
    // Set directly in the backend, so the service can learn of it only through the fetch below.
    Settings().SetFlag(user, "QuestTutorialSeen", true);
    EXPECT_EQ(Run(tutorials->Fetch())->Values().size(), 1u);
    EXPECT_TRUE(tutorials->HasAccountSettings());
    EXPECT_TRUE(tutorials->IsQuestTutorialSeen());
    EXPECT_FALSE(tutorials->IsDoubleBonusTutorialSeen());

    // Remembered so that the next check counts only what the update itself sends.
    const auto fetches = RequestsTo(kSettingsPath).size();
    EXPECT_EQ(Run(tutorials->SetDoubleBonusTutorialSeen())->Values().size(), 1u);
    // The kept copy is changed by the successful update itself, without reading the settings
    // again.
    EXPECT_TRUE(tutorials->IsDoubleBonusTutorialSeen());
    EXPECT_EQ(RequestsTo(kSettingsPath).size(), fetches + 1);  // the update alone, no new fetch
    EXPECT_EQ(RequestsTo(kSettingsPath).back().Body, R"({"DoubleBonusTutorialSeen":true})");

    // A refused update keeps what was kept.
    backend.Answer("POST", kSettingsPath, Reply{500, "down"});
    EXPECT_TRUE(Run(tutorials->SetRewardsTutorialSeen())->Failed());
    EXPECT_TRUE(tutorials->IsDoubleBonusTutorialSeen());
    // The flag follows the backend's consent: after a 500 it stays false, although the caller
    // asked to set it.
    EXPECT_FALSE(tutorials->IsRewardsTutorialSeen());
}

TEST_F(AccountSettingsServicesTest, AdsFreeAndFreeContinuesComeFromTheSettingsAndConsumeWaitsForTheNextFetch) {
    EXPECT_FALSE(ads->UserHasAdsFree());
    EXPECT_EQ(continues->Amount(), 0);
    Settings().SetFlag(user, "AdsFree", true);
    Settings().SetFreeContinues(user, 3);
    Run(ads->Fetch());
    // Ads and continues each keep their own copy, so one service's fetch does not refresh the
    // other's.
    Run(continues->Fetch());
    EXPECT_TRUE(ads->UserHasAdsFree());
    EXPECT_EQ(continues->Amount(), 3);

    EXPECT_EQ(Run(continues->Consume())->Values().size(), 1u);
    const auto consumed = RequestsTo("/consume-free-continue");
    ASSERT_EQ(consumed.size(), 1u);
    EXPECT_EQ(consumed[0].Method, "POST");
    EXPECT_EQ(consumed[0].Body, "");
    // Consuming does not lower the kept amount. It reads 3 until the next fetch brings the
    // backend's 3 - 1 = 2.
    EXPECT_EQ(continues->Amount(), 3);
    Run(continues->Fetch());
    EXPECT_EQ(continues->Amount(), 2);

    // A fetch that fails, or whose body is not the settings, keeps the count.
    backend.Answer("GET", kSettingsPath, Reply{200, "not json"});
    // The status is 200, so it is the unreadable body that makes this fetch fail.
    EXPECT_TRUE(Run(continues->Fetch())->Failed());
    EXPECT_EQ(continues->Amount(), 2);
}

TEST_F(AccountSettingsServicesTest, TheFreeContinueCheckResetsThemOnceADayHasPassed) {
    Settings().SetFreeContinues(user, 0);
    auto now = std::chrono::system_clock::now();
    // The backend's clock reads the local variable by reference, so adding to now below moves its
    // time on without waiting.
    world.SetClock([&now] { return now; });
    EXPECT_EQ(Run(continues->CheckAndResetFreeContinue())->Values().size(), 1u);
    const auto checks = RequestsTo("/ixtal/rewards/free-continue");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].Method, "GET");
    EXPECT_EQ(checks[0].Body, "");
    // Exactly one interval later, the earliest moment checked here at which the amount goes from 0
    // back to the daily number.
    now += Backend::Settings::ResetInterval;
    Run(continues->CheckAndResetFreeContinue());
    // The check resets the amount in the backend; the service's own copy is brought up to date by
    // this fetch.
    Run(continues->Fetch());
    EXPECT_EQ(continues->Amount(), Backend::Settings::DailyFreeContinues);
    // No free continue left: the backend refuses the consumption.
    Settings().SetFreeContinues(user, 0);
    EXPECT_TRUE(Run(continues->Consume())->Failed());
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure
