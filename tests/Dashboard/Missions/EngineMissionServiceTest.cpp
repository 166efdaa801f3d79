/*
 * Runs the mission client against a local backend and checks both directions: the requests it
 * sends, and the missions, waiting times and typed errors it makes of the replies. The fixture
 * stops the backend's clock, adds a user, stores the sign-in and builds the client with two base
 * addresses. Some tests rely on the backend's own mission rules, others replace the reply of one
 * route through Answer. Streams run through Value where success is expected, and through Run where
 * the outcome itself is examined.
 */
#include "Dashboard/Missions/EngineMissionService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Foundation/Json/InvariantTimeSpan.h"
#include "Foundation/Json/Errors.h"
#include "Foundation/Web/UnauthorizedError.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "Stories/Services/MissionErrors.h"
#include "backend/World/Economy.h"
#include "backend/World/Quests.h"

namespace Korvane::Tallorin::Dashboard::Missions {
namespace {

using namespace std::chrono_literals;
using Backend::Reply;
using Stories::Dtos::MissionData;
using MissionList = std::vector<MissionData>;

// The daily missions' client over the local backend, for a signed-in player.
class EngineMissionServiceTest : public Services::Infrastructure::Testing::ClientLayerFixture {
protected:
    void SetUp() override {
        ClientLayerFixture::SetUp();
        const auto now = std::chrono::system_clock::now();
        world.SetClock([now] { return now; });  // the waiting times read exactly
        const std::string base = backend.BaseUrl();
        user = AddDeviceUser();
        // Has to happen before any call, because without stored credentials the client fails and
        // sends nothing.
        StoreSignedIn(user);
        // The mission routes go to the first base address, the waiting time and the creation
        // report to the second.
        service = std::make_shared<EngineMissionService>(authenticated, credentials,
                                                         Services::Infrastructure::Platform(base + "/platform"),
                                                         Services::Infrastructure::Orvu(base + "/ixtal"));
    }

    std::string Missions() const { return "/platform/games/KTQ/users/" + std::to_string(user) + "/missions"; }
    // Gives the first value of a stream. A failure is reported but does not end the test: the
    // caller gets T{}, so lists need a size check before they are indexed.
    template <class T>
    T Value(const Rx::Observable<T>& stream) {
        auto recorder = Run(stream);
        EXPECT_FALSE(recorder->Failed()) << recorder->ErrorMessage();
        return recorder->Values().empty() ? T{} : recorder->Values().front();
    }
    // Valid only when a request has been logged, which is why the count is asserted before this is
    // used.
    Backend::RecordedRequest Last() const { return backend.Requests().back(); }
    Backend::Quests& quests() { return world.Get<Backend::Quests>(); }

    std::int64_t user = 0;
    std::shared_ptr<EngineMissionService> service;
};

TEST_F(EngineMissionServiceTest, EveryOperationSendsItsMethodPathAndBodyByteForByte) {
    const std::string id = std::to_string(user);
    const auto created = Value(service->CreateMissions());
    ASSERT_EQ(created.size(), 3u);
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string method;
        std::string target;
        std::string body;
    };
    // Reserved characters are escaped: the comma in the status becomes %2C, and the slash in the
    // id becomes %2F, so the id stays a single path segment. Absent parameters are sent as null
    // and not left out. The claim goes through Run because only its request matters here, whatever
    // the backend thinks of the made-up id.
    const Case cases[] = {
        {"CreateMissions", [&] { Value(service->CreateMissions()); }, "POST", Missions(),
         R"({"quantity":3,"tags":["DailyMissions"],"strictTag":true})"},
        {"FetchMissions", [&] { Value(service->FetchMissions("ACTIVE,COMPLETED")); }, "GET",
         Missions() + "?status=ACTIVE%2CCOMPLETED", ""},
        {"UpdateMission", [&] { Value(service->UpdateMission({MissionEvents::RoundsPlayed, {}})); }, "PUT",
         Missions() + "/updates", R"({"eventId":"RoundsPlayed","parameters":null})"},
        {"UpdateMission score",
         [&] { Value(service->UpdateMission({MissionEvents::MissionScoreReached, TaskParameters{"250"}})); }, "PUT",
         Missions() + "/updates", R"({"eventId":"MissionScoreReached","parameters":{"amount":"250"}})"},
        {"ClaimReward", [&] { Run(service->ClaimReward("mission/1")); }, "PUT", Missions() + "/mission%2F1/claim", ""},
        {"FetchNextMissionsTime", [&] { Value(service->FetchNextMissionsTime()); }, "GET",
         "/ixtal/rewards/missions/next-time/user/" + id, ""},
        {"SendMissionsWereCreated", [&] { Value(service->SendMissionsWereCreated()); }, "POST",
         "/ixtal/rewards/missions/update-time/user/" + id, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for every case, so the count of one below proves that a call costs exactly one
        // request.
        backend.ClearLog();
        c.call();
        ASSERT_EQ(backend.RequestCount(), 1u);
        EXPECT_EQ(Last().Method, c.method);
        EXPECT_EQ(Last().Target, c.target);
        EXPECT_EQ(Last().Body, c.body);
        EXPECT_TRUE(Last().Header("Authorization"));
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(EngineMissionServiceTest, TheDailyCycleRunsAgainstTheBackend) {
    EXPECT_EQ(Value(service->FetchNextMissionsTime()), 0s) << "due before any missions";
    const auto created = Value(service->CreateMissions());
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(created[0].Title, "kv3_mission_rounds_3_title");
    EXPECT_EQ(created[0].Quantity, 3);
    EXPECT_EQ(created[0].Rewards, (std::map<std::string, std::int32_t>{{"coins", 50}}));
    Value(service->SendMissionsWereCreated());
    // The wait was 0 at the start; after the creation and its report it is a full day, exact
    // because the clock stands still.
    EXPECT_EQ(Value(service->FetchNextMissionsTime()), std::chrono::duration<double>(24h));
    // One friendly game is enough to complete the mission at index 1, so the lines below depend on
    // the backend's order of missions.
    Value(service->UpdateMission({MissionEvents::FriendlyGameCreated, {}}));
    const auto open = Value(service->FetchMissions("ACTIVE,COMPLETED"));
    ASSERT_EQ(open.size(), 3u);
    EXPECT_TRUE(open[1].IsCompleted());
    EXPECT_EQ(open[1].Progress, 1);
    Value(service->ClaimReward(open[1].Id));
    // The claimed mission leaves the list of active and completed ones, 3 becoming 2, and is found
    // under CLAIMED instead.
    EXPECT_EQ(Value(service->FetchMissions("ACTIVE,COMPLETED")).size(), 2u);
    EXPECT_TRUE(Value(service->FetchMissions("CLAIMED")).at(0).IsClaimed());
    EXPECT_EQ(quests().Coins(user), Backend::Economy::StartingCoins + 30) << "the friendly game's coins";
    EXPECT_EQ(quests().PowerUps(user).at("time freeze"), 1);
}

TEST_F(EngineMissionServiceTest, OnlyMissionsTaggedDailyAreKeptInTheirOrder) {
    // Takes the tags as raw JSON, brackets included, whereas id and status are plain text that
    // gets its quotes here.
    const auto mission = [](const char* id, const char* tags, const char* status) {
        return std::string(R"({"id":")") + id + R"(","status":")" + status + R"(","progress":1,"definition":{"id":"d",)" +
               R"("title":"t","description":"s","tags":)" + tags +
               R"(,"rewards":[{"type":"coins","amount":5}],"task":{"eventId":"RoundsPlayed","quantity":2,"parameters":{}}}})";
    };
    // Mission a lacks the tag and is dropped, while b is kept because one of its two tags matches.
    // Although ACTIVE was asked for, c stays with its CLAIMED status: the client filters by tag
    // and leaves the status to the backend. An unknown status is passed on unchanged and counts as
    // neither claimed nor completed.
    backend.Answer("GET", Missions(),
                   Reply{200, R"({"missions":[)" + mission("a", R"(["PirateStory"])", "ACTIVE") + "," +
                                  mission("b", R"(["Other","DailyMissions"])", "WHATEVER") + "," +
                                  mission("c", R"(["DailyMissions"])", "CLAIMED") + "]}"});
    const auto kept = Value(service->FetchMissions("ACTIVE"));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].Id, "b");
    EXPECT_FALSE(kept[0].IsClaimed());
    EXPECT_FALSE(kept[0].IsCompleted());
    EXPECT_EQ(kept[0].Status, "WHATEVER");
    EXPECT_TRUE(kept[1].IsClaimed());

    backend.Answer("GET", Missions(), Reply{200, R"({"missions":[)" + mission("a", R"(["PirateStory"])", "ACTIVE") + "]}"});
    EXPECT_TRUE(Value(service->FetchMissions("ACTIVE")).empty()) << "no daily mission is no failure";
}

TEST_F(EngineMissionServiceTest, AnAnswerLackingWhatTheMissionsNeedIsATypedError) {
    const std::string task = R"("task":{"eventId":"RoundsPlayed","quantity":2,"parameters":{}})";
    // The extra text is placed directly after the tags, so it must be empty or begin with a comma.
    const auto definition = [](const std::string& inside) {
        return R"({"missions":[{"id":"m","status":"ACTIVE","definition":{"tags":["DailyMissions"])" + inside + "}}]}";
    };
    struct Case {
        const char* name;
        std::string body;
        std::function<bool(const std::exception_ptr&)> expected;
    };
    // Missing or null parts must give this exact error type; for malformed content any error of
    // the project's own family will do.
    const auto notFound = [](const std::exception_ptr& e) { return IsError<Json::Errors::ObjectNotFoundException>(e); };
    const auto anyTyped = [](const std::exception_ptr& e) { return IsError<Korvane::Error>(e); };
    // Rewards are kept in a map by type, so a second "coins" entry is an error and does not
    // overwrite the first. That case carries a complete task, which leaves the duplicate as the
    // only reason to fail.
    const Case cases[] = {
        {"no missions", "{}", notFound},
        {"null missions", R"({"missions":null})", notFound},
        {"no definition", R"({"missions":[{"id":"m","status":"ACTIVE"}]})", notFound},
        {"no task", definition(""), notFound},
        {"no parameters", definition(R"(,"task":{"eventId":"RoundsPlayed","quantity":2})"), notFound},
        {"not JSON", "missions", anyTyped},
        {"missions no list", R"({"missions":{}})", anyTyped},
        {"a reward twice", definition(R"(,"rewards":[{"type":"coins","amount":1},{"type":"coins","amount":2}],)" + task), anyTyped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.Answer("POST", Missions(), Reply{200, c.body});
        auto recorder = Run(service->CreateMissions());
        // A broken mission fails the whole reply; no partial list comes out first.
        EXPECT_TRUE(recorder->Values().empty());
        EXPECT_TRUE(c.expected(recorder->Error())) << ErrorTypeName(recorder->Error()) << ": " << recorder->ErrorMessage();
    }
    // The counterpart to the table: with a task and an empty reward list the same skeleton is
    // accepted, even without title, description or progress. The failures above therefore come
    // from the parts they leave out.
    backend.Answer("POST", Missions(), Reply{200, definition(R"(,"rewards":[],)" + task)});
    const auto zero = Value(service->CreateMissions());
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].Quantity, 2);
}

TEST_F(EngineMissionServiceTest, ABadNextTimeIsAFormatErrorAndAPastOneIsNegative) {
    const std::string path = "/ixtal/rewards/missions/next-time/user/" + std::to_string(user);
    // An hour field of 25 is refused and not carried over into a day.
    backend.Answer("GET", path, Reply{200, R"({"nextMissions":"25:00:00"})"});
    EXPECT_TRUE(Run(service->FetchNextMissionsTime())->FailedWith<Json::TimeSpanFormatError>());
    // A reply without the field ends in the same error as an unreadable time, not in a wait of
    // zero.
    backend.Answer("GET", path, Reply{200, R"({"other":1})"});
    EXPECT_TRUE(Run(service->FetchNextMissionsTime())->FailedWith<Json::TimeSpanFormatError>());
    // A time already past is handed on as it is; CoreMission treats such a value as due at once.
    backend.Answer("GET", path, Reply{200, R"({"NEXTMISSIONS":"-00:00:05"})"});
    EXPECT_EQ(Value(service->FetchNextMissionsTime()), -5s) << "names in any case";
}

// Each operation's HTTP error quotes the reply's body; a 401 whose renewal is refused is UnauthorizedError.
TEST_F(EngineMissionServiceTest, HttpErrorsBecomeEachOperationsError) {
    // Needed for the 401 replies below: with the refresh tokens expired, the renewal that such a
    // reply triggers is refused.
    world.Accounts().ExpireRefreshTokens(user);
    const std::string id = std::to_string(user);
    struct Case {
        const char* name;
        std::string method;
        std::string path;
        std::function<std::unique_ptr<Korvane::Testing::Recorder<int>>()> call;
        std::string message;  // before the line
    };
    // The operations give streams of different types. Mapping every value to 1 turns them all into
    // int recorders, so they fit into one table.
    const auto run = [this](auto stream) {
        return Run(stream.Select([](const auto&) { return 1; }));
    };
    // Each message names the place where the error arose. Only the part up to "line:" is compared,
    // so moving code within the client does not break the test.
    const std::string where = "Dashboard/Missions/EngineMissionService/";
    const Case cases[] = {
        {"create", "POST", Missions(), [&] { return run(service->CreateMissions()); },
         "error creating mission: " + where + "CreateMissions line:"},
        {"fetch", "GET", Missions(), [&] { return run(service->FetchMissions("ACTIVE")); },
         "error fetching mission: " + where + "FetchMissions line:"},
        {"update", "PUT", Missions() + "/updates", [&] { return run(service->UpdateMission({})); },
         "error updating mission: " + where + "UpdateMission line:"},
        {"claim", "PUT", Missions() + "/m1/claim", [&] { return run(service->ClaimReward("m1")); },
         "error claiming mission: " + where + "ClaimReward line:"},
        {"next time", "GET", "/ixtal/rewards/missions/next-time/user/" + id,
         [&] { return run(service->FetchNextMissionsTime()); },
         "error fetching next missions time: " + where + "FetchNextMissionsTime line:"},
        {"update time", "POST", "/ixtal/rewards/missions/update-time/user/" + id,
         [&] { return run(service->SendMissionsWereCreated()); },
         "error send missions were created: " + where + "SendMissionsWereCreated line:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.Answer(c.method, c.path, Reply{500, R"({"message":"boom"})"});
        auto failed = c.call();
        EXPECT_TRUE(failed->FailedWith<Stories::Services::MissionException>()) << failed->ErrorMessage();
        const auto message = failed->ErrorMessage();
        EXPECT_EQ(message.substr(0, c.message.size()), c.message);
        // Between the prefix and the quoted body stands the line number, which is left unchecked.
        EXPECT_TRUE(message.ends_with(R"(. {"message":"boom"})")) << message;
        // Replaces the 500 on the same route; this time the sign-in error must come through
        // instead of the mission error.
        backend.Answer(c.method, c.path, Reply{401, R"({"message":"who?"})"});
        EXPECT_TRUE(c.call()->FailedWith<Generic::UnauthorizedError>());
    }
}

TEST_F(EngineMissionServiceTest, WithNobodySignedInNothingIsSent) {
    credentials->Clear();
    backend.ClearLog();
    // One call for each base address: both must fail before anything reaches the network, as the
    // request count confirms.
    EXPECT_TRUE(Run(service->FetchMissions("ACTIVE"))->Failed());
    EXPECT_TRUE(Run(service->SendMissionsWereCreated())->Failed());
    EXPECT_EQ(backend.RequestCount(), 0u);
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Missions
