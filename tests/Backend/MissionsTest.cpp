/*
 * Drives the missions calls through their HTTP paths as one player and checks both the answers and
 * the state left in the Missions object. A test usually has a day's missions created, reports
 * events that raise their progress, and claims what is completed, so a mission goes from ACTIVE to
 * COMPLETED to CLAIMED. Time comes from a clock the test moves by hand, and claimed rewards land
 * in a map instead of a real inventory. Expected indexes such as missions[1] rest on the order of
 * the daily pool, so a change to that pool shifts them.
 */
#include "backend/World/Missions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Backend/WorldCalls.h"

namespace Korvane::Backend {
namespace {

using namespace std::chrono_literals;

// The missions family over loopback, for one signed-in player.
class MissionsTest : public WorldCalls {
protected:
    void SetUp() override {
        WorldCalls::SetUp();
        // The clock reads the member at each call, so a test moves the server's time just by
        // changing `now`. Time stands still in between, which is what lets the due times be
        // compared as exact text.
        world.SetClock([this] { return now; });
        ana = accounts().AddUser({.Email = "ana@example.com"});
        bo = accounts().AddUser({.Email = "bo@example.com"});
        signedIn = accounts().SignIn(ana);
        // Amounts are summed per user and reward type, so a reward handed on twice shows up as a
        // doubled total instead of being hidden by an overwrite.
        missions().SetRewardSink([this](std::int64_t user, const Missions::Reward& reward) {
            credited[user][reward.Type] += reward.Amount;
        });
    }

    std::string MissionsOf(std::int64_t user) const {
        return "/platform/games/KTQ/users/" + std::to_string(user) + "/missions";
    }
    // The token is taken from `signedIn` at each call, so a test that signs in again needs to
    // change nothing else.
    Answer Call(const std::string& method, const std::string& path, const std::string& body = {}) {
        return Send(method, path, body, As(signedIn));
    }
    Answer CreateDaily() { return Call("POST", MissionsOf(ana), R"({"quantity":3,"tags":["DailyMissions"],"strictTag":true})"); }
    Answer Update(const std::string& body) { return Call("PUT", MissionsOf(ana) + "/updates", body); }
    // Gives the time left as the server writes it. The status check is an EXPECT because the
    // ASSERT macros return without a value and so cannot be used in a function that returns one.
    std::string NextTime() {
        const auto answer = Call("GET", "/ixtal/rewards/missions/next-time/user/" + std::to_string(ana));
        EXPECT_EQ(answer.status, 200) << answer.body.dump();
        return answer.body.value("nextMissions", "");
    }
    Missions& missions() { return world.Get<Missions>(); }
    // Statuses in the order the missions are held, read from the object directly, so they also
    // show missions that a call's answer leaves out.
    std::vector<std::string> Statuses() {
        std::vector<std::string> statuses;
        for (const auto& mission : missions().MissionsOf(ana)) statuses.push_back(mission.Status);
        return statuses;
    }

    // 1,800,000,000 seconds are 20,833 whole days and 8 hours, so the tests start at 08:00 UTC. A
    // due time a full day away is therefore distinct from the next midnight, which is 16 hours
    // off.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(1'800'000'000s);
    std::int64_t ana = 0;
    std::int64_t bo = 0;
    Accounts::SignedIn signedIn;
    std::map<std::int64_t, std::map<std::string, std::int64_t>> credited;  // what claims handed on
};

// The first day takes the first three of the pool: rounds, friendly game, power-ups. With the
// friendly game completed, the second day keeps it in front, drops the two open ones and adds
// three more starting at the fourth of the pool, the score mission: 1 + 3 = 4.
TEST_F(MissionsTest, ADailyCreationGivesThreeTaggedMissionsAndEachDayTheNextOfThePool) {
    const auto first = CreateDaily();
    ASSERT_EQ(first.status, 200);
    ASSERT_EQ(first.body["missions"].size(), 3u);
    for (const auto& mission : first.body["missions"]) {
        EXPECT_EQ(mission["status"], "ACTIVE");
        EXPECT_EQ(mission["progress"], 0);
        EXPECT_EQ(mission["definition"]["tags"], Json::array({"DailyMissions"}));
        // Holds for tasks without a goal too: their parameters are an object, never null or
        // absent.
        EXPECT_TRUE(mission["definition"]["task"]["parameters"].is_object());
    }
    EXPECT_EQ(first.body["missions"][0]["definition"]["task"]["eventId"], "RoundsPlayed");
    Update(R"({"eventId":"FriendlyGameCreated","parameters":null})");
    const auto second = CreateDaily();
    ASSERT_EQ(second.body["missions"].size(), 4u) << "the completed one stays claimable";
    EXPECT_EQ(second.body["missions"][0]["definition"]["id"], "daily-friendly-game");
    EXPECT_EQ(second.body["missions"][1]["definition"]["id"], "daily-score-250");
    EXPECT_EQ(missions().MissionsOf(ana).size(), 4u) << "a new day's missions replace the open ones";
}

// Follows two missions to their claims. Two of three rounds leave the first ACTIVE, while a single
// friendly game completes the second; a claim is refused with 409 both before completion and after
// an earlier claim.
TEST_F(MissionsTest, EventsCountAgainstTheirTasksUntilTheQuantityAndAClaimCreditsTheRewardsOnce) {
    const auto created = CreateDaily();  // three rounds, a friendly game, three power-up uses
    const std::string rounds = created.body["missions"][0]["id"];
    const std::string friendly = created.body["missions"][1]["id"];
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Update(R"({"eventId":"RoundsPlayed","parameters":null})").status, 200);
    EXPECT_EQ(Update(R"({"eventId":"FriendlyGameCreated","parameters":null})").status, 200);
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"ACTIVE", "COMPLETED", "ACTIVE"}));
    EXPECT_EQ(Call("PUT", MissionsOf(ana) + "/" + rounds + "/claim").status, 409) << "not completed";
    Update(R"({"eventId":"RoundsPlayed","parameters":null})");
    // The fourth round played. Progress went 2, 3 and must stay at 3, since the mission is already
    // completed.
    Update(R"({"eventId":"RoundsPlayed","parameters":null})");
    EXPECT_EQ(missions().MissionsOf(ana)[0].Progress, 3) << "never beyond the quantity";

    EXPECT_EQ(Call("PUT", MissionsOf(ana) + "/" + friendly + "/claim").status, 200);
    EXPECT_EQ(Call("PUT", MissionsOf(ana) + "/" + friendly + "/claim").status, 409) << "claimed already";
    EXPECT_EQ(Call("PUT", MissionsOf(ana) + "/" + rounds + "/claim").status, 200);
    // The sum over both claimed missions. The refused second claim of the friendly game must add
    // nothing to it.
    EXPECT_EQ(credited[ana], (std::map<std::string, std::int64_t>{{"coins", 80}, {"time freeze", 1}}));
    EXPECT_EQ(missions().DefinitionOfMission(ana, friendly)->Id, "daily-friendly-game");
    // Mission ids are looked up within one user's missions, so Ana's id finds nothing for Bo.
    EXPECT_FALSE(missions().DefinitionOfMission(bo, friendly));
    EXPECT_EQ(Call("PUT", MissionsOf(ana) + "/no-such/claim").status, 404);
}

// A world set up before a client's call: a mission's count as that many updates would leave it.
TEST_F(MissionsTest, AMissionsProgressSetByCommandCompletesItAtItsQuantity) {
    // Missions are addressed here by definition id, not by mission id, and the result tells
    // whether an open mission of that definition was there to change.
    EXPECT_FALSE(missions().SetProgress(ana, "daily-powerups-3", 2)) << "no missions yet";
    CreateDaily();
    EXPECT_TRUE(missions().SetProgress(ana, "daily-powerups-3", 2));
    EXPECT_FALSE(missions().SetProgress(ana, "no-such-definition", 1));
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"ACTIVE", "ACTIVE", "ACTIVE"}));
    // Goes on from the count set by hand: 2 + 1 reaches the quantity of 3, so a set count and
    // counted events share one progress.
    Update(R"({"eventId":"PowerupUsed","parameters":null})");
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"ACTIVE", "ACTIVE", "COMPLETED"}));
    EXPECT_FALSE(missions().SetProgress(ana, "daily-powerups-3", 0)) << "a completed mission stays completed";
    // 7 is cut down to the quantity of 3 and completes the mission at once.
    EXPECT_TRUE(missions().SetProgress(ana, "daily-rounds-3", 7));
    EXPECT_EQ(missions().MissionsOf(ana)[0].Progress, 3);
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"COMPLETED", "ACTIVE", "COMPLETED"}));
}

TEST_F(MissionsTest, AScoreTaskCountsOnlyAScoreOfItsGoal) {
    CreateDaily();
    // Nothing was completed on the first day, so all three missions are replaced and index 0 is
    // the pool's fourth, the score mission.
    CreateDaily();  // the score mission comes first
    // An update answers with the missions it changed. The amount travels as text and is compared
    // with the goal of 250: "249" and an absent amount change none, while "250" completes the
    // mission with a single event.
    EXPECT_EQ(Update(R"({"eventId":"MissionScoreReached","parameters":{"amount":"249"}})").body["missions"].size(), 0u);
    EXPECT_EQ(Update(R"({"eventId":"MissionScoreReached","parameters":null})").body["missions"].size(), 0u);
    EXPECT_EQ(Update(R"({"eventId":"MissionScoreReached","parameters":{"amount":"250"}})").body["missions"].size(), 1u);
    EXPECT_EQ(Statuses()[0], "COMPLETED");
}

TEST_F(MissionsTest, AFetchKeepsTheStatusesAskedForDecodedFromTheQuery) {
    const auto created = CreateDaily();
    Update(R"({"eventId":"FriendlyGameCreated","parameters":null})");
    // Leaves the three missions as ACTIVE, CLAIMED, ACTIVE, which gives the counts below: two for
    // ACTIVE with COMPLETED, one for CLAIMED, none for COMPLETED alone.
    Call("PUT", MissionsOf(ana) + "/" + created.body["missions"][1]["id"].get<std::string>() + "/claim");
    struct Case {
        std::string query;
        std::size_t missions;
    };
    // The first two cases are the same list, with the comma sent as %2C and as itself; both must
    // give the same missions.
    const Case cases[] = {{"?status=ACTIVE%2CCOMPLETED", 2}, {"?status=ACTIVE,COMPLETED", 2}, {"?status=CLAIMED", 1},
                          {"?status=COMPLETED", 0},          {"", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const auto answer = Call("GET", MissionsOf(ana) + c.query);
        ASSERT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body["missions"].size(), c.missions);
    }
}

// Times are written as [-][days.]hh:mm:ss, with a fraction when there is one. A player who never
// reported is due at once; a report moves the due time to 24 hours after that moment.
TEST_F(MissionsTest, TheNextMissionsAreDueNowUntilReportedThenADayLater) {
    EXPECT_EQ(NextTime(), "00:00:00");
    EXPECT_EQ(Call("POST", "/ixtal/rewards/missions/update-time/user/" + std::to_string(ana)).status, 200);
    EXPECT_EQ(NextTime(), "1.00:00:00");
    now += 2h + 30min + 15s;
    signedIn = accounts().SignIn(ana);  // the first access token has expired by now
    // 24:00:00 less the 2:30:15 that passed.
    EXPECT_EQ(NextTime(), "21:29:45");
    struct Case {
        std::chrono::nanoseconds in;
        const char* text;
    };
    // The day part appears from 24 hours on, so 26h 3min becomes 1.02:03:00. A time already past
    // is written with a minus sign and not raised to zero, and a fraction has seven digits.
    const Case cases[] = {{-5s, "-00:00:05"},
                          {-3h, "-03:00:00"},
                          {26h + 3min, "1.02:03:00"},
                          {5500ms, "00:00:05.5000000"},
                          {0s, "00:00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        missions().SetNextMissionsDue(ana, now + c.in);
        EXPECT_EQ(NextTime(), c.text);
    }
}

// Bo has no missions, yet the claim of mission-1 answers 403 and not 404: the token's user is
// compared with the path before anything is looked up. Without a token the same calls answer 401.
TEST_F(MissionsTest, EveryCallActsForTheTokensUserAlone) {
    const std::string user = std::to_string(bo);
    struct Case {
        std::string method;
        std::string path;
        std::string body;
    };
    const Case cases[] = {
        {"POST", MissionsOf(bo), R"({"quantity":3,"tags":["DailyMissions"],"strictTag":true})"},
        {"GET", MissionsOf(bo) + "?status=ACTIVE", ""},
        {"PUT", MissionsOf(bo) + "/updates", R"({"eventId":"RoundsPlayed","parameters":null})"},
        {"PUT", MissionsOf(bo) + "/mission-1/claim", ""},
        {"GET", "/ixtal/rewards/missions/next-time/user/" + user, ""},
        {"POST", "/ixtal/rewards/missions/update-time/user/" + user, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method + " " + c.path);
        EXPECT_EQ(Call(c.method, c.path, c.body).status, 403);
        EXPECT_EQ(Send(c.method, c.path, c.body).status, 401) << "signed out";
    }
    // The refused creation in the first case must have left nothing behind.
    EXPECT_TRUE(missions().MissionsOf(bo).empty());
}

TEST_F(MissionsTest, MalformedBodiesAreRefused) {
    // One fault per body: no JSON, not an object, no quantity, a quantity of zero, tags that are
    // no list, a tag that is no text, and a strictTag that is no boolean.
    const std::string bodies[] = {"", "[]", R"({"tags":["DailyMissions"]})", R"({"quantity":0,"tags":["x"]})",
                                  R"({"quantity":3,"tags":"DailyMissions"})", R"({"quantity":3,"tags":[1]})",
                                  R"({"quantity":3,"tags":["x"],"strictTag":"yes"})"};
    for (const auto& body : bodies) {
        SCOPED_TRACE(body);
        EXPECT_EQ(Call("POST", MissionsOf(ana), body).status, 400);
    }
    EXPECT_EQ(Update(R"({"parameters":null})").status, 400);
    // Parameters may be null or an object, as the other tests send them, but not a bare value.
    EXPECT_EQ(Update(R"({"eventId":"RoundsPlayed","parameters":"250"})").status, 400);
}

TEST_F(MissionsTest, AStorysQuestsAreMissionsOfTheSameFamily) {
    // The task is one PirateChest event with a goal of 1200, which the client gets as the text
    // "1200" under "score".
    missions().AddDefinition({"pirate-1", "kv3_quest_pirate_1", "kv3_quest_pirate_1_description", {"PirateStory"},
                              {{"coins", 20}}, {"PirateChest", 1, 1200}});
    // The quantity is an upper limit: 10000 asked for, one definition with the tag, one mission
    // given. strictTag may be left out.
    const auto created = Call("POST", MissionsOf(ana), R"({"quantity":10000,"tags":["PirateStory"]})");
    ASSERT_EQ(created.body["missions"].size(), 1u);
    EXPECT_EQ(created.body["missions"][0]["definition"]["task"]["parameters"]["score"], "1200");
    // Daily creation replaces open daily missions but leaves those of another tag alone: 1 quest +
    // 3 daily = 4, and the quest's id from before still serves for the claim.
    CreateDaily();
    EXPECT_EQ(Call("GET", MissionsOf(ana)).body["missions"].size(), 4u) << "no status: every mission";
    EXPECT_EQ(Update(R"({"eventId":"PirateChest","parameters":{"score":"1200"}})").body["missions"].size(), 1u);
    const std::string id = created.body["missions"][0]["id"];
    EXPECT_EQ(Call("PUT", MissionsOf(ana) + "/" + id + "/claim").status, 200);
    const auto again = Call("POST", MissionsOf(ana), R"({"quantity":10000,"tags":["PirateStory"]})");
    ASSERT_EQ(again.body["missions"].size(), 1u) << "a quest once given stays";
    EXPECT_EQ(again.body["missions"][0]["status"], "CLAIMED");
    // Credited by the one claim; asking for the story again neither pays nor reopens the quest.
    EXPECT_EQ(credited[ana].at("coins"), 20);
}

}  // namespace
}  // namespace Korvane::Backend
