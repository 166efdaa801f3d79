/*
 * Runs the quest, availability and badge services over HTTP against a test backend and checks both
 * ends: the values or errors that come out of the streams, and the requests and the player's state
 * on the backend. Run subscribes to a stream and gives back what it emitted or the error it ended
 * with; RequestsTo looks up what was sent. Some tests let the backend's world answer, so quests,
 * coins and badges really change there, while others script the replies to force failures.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Foundation/Web/UnauthorizedError.h"
#include "Services/ServiceErrors.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "Services/Infrastructure/Orvu.h"
#include "Services/Infrastructure/Platform.h"
#include "Stories/Services/EngineQuestService.h"
#include "Stories/Services/HttpBadgeService.h"
#include "Stories/Services/HttpQuestAvailabilityService.h"
#include "Stories/Services/QuestErrors.h"
#include "backend/World/Quests.h"

namespace Korvane::Tallorin::Stories::Services {
namespace {

using Backend::Reply;
using Dtos::Quest;
using Dtos::QuestStatus;
using Dtos::ResourceType;
namespace Infra = Tallorin::Services::Infrastructure;

class QuestServicesTest : public Infra::Testing::ClientLayerFixture {
protected:
    // The order matters: the base fixture goes first because its members are used below, and the
    // user must exist before its id can go into the missions path and the stored sign-in.
    void SetUp() override {
        ClientLayerFixture::SetUp();
        user = AddDeviceUser();
        StoreSignedIn(user);
        const std::string base = backend.BaseUrl();
        quests = std::make_shared<EngineQuestService>(authenticated, credentials, Infra::Platform(base + "/platform"));
        availability = std::make_shared<HttpQuestAvailabilityService>(authenticated, credentials,
                                                                      Infra::Orvu(base + "/ixtal"), *ixtal);
        // Takes no credentials, since the player's id is passed to FetchBadges.
        badges = std::make_shared<HttpBadgeService>(authenticated, *ixtal);
        missions = "/platform/games/KTQ/users/" + std::to_string(user) + "/missions";
    }
    Backend::Quests& World() { return world.Get<Backend::Quests>(); }
    // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. If
    // creation emits nothing, the result is an empty list, so a caller's at(0) throws instead of
    // reading past the end.
    std::vector<Quest> Create(const std::string& tag) {
        auto created = Run(quests->CreateQuests(tag));
        EXPECT_EQ(created->Values().size(), 1u) << ErrorMessage(created->Error());
        return created->Values().empty() ? std::vector<Quest>{} : created->Values()[0];
    }

    std::int64_t user = 0;
    std::string missions;
    std::shared_ptr<EngineQuestService> quests;
    std::shared_ptr<HttpQuestAvailabilityService> availability;
    std::shared_ptr<HttpBadgeService> badges;
};

TEST_F(QuestServicesTest, CreatingAStorysQuestsPostsOnlyTheQuantityAndTheTagAndDropsTheDailyMissions) {
    const auto created = Create("StoryKingBronze");
    EXPECT_EQ(RequestsTo(missions).at(0).Body, R"({"quantity":10000,"tags":["StoryKingBronze"]})");
    ASSERT_EQ(created.size(), 3u);  // the daily mission every player has is left out
    for (const auto& quest : created) {
        SCOPED_TRACE(quest.Id);
        EXPECT_EQ(quest.Tag.Or(std::string()), "StoryKingBronze");
        EXPECT_EQ(quest.Status, QuestStatus::Active);
        EXPECT_FALSE(quest.IsBought);
    }
    EXPECT_EQ(created[0].Title, "kv3_quest_KingKey");
    EXPECT_EQ(created[0].EventId, "KingQuest1_KingKeyBronze");
    EXPECT_EQ(created[0].Goal, 500);
    EXPECT_EQ(created[0].Rewards, (std::map<ResourceType, std::int32_t>{{ResourceType::Coins, 25},
                                                                         {ResourceType::MarkWord, 1}}));
    // A second creation adds nothing; the fetch gives the same quests.
    EXPECT_EQ(Create("StoryKingBronze").size(), 3u);
    auto fetched = Run(quests->FetchQuests());
    ASSERT_EQ(fetched->Values().size(), 1u);
    // Compares whole quests, ids included, so the second creation cannot have replaced the first
    // ones with new copies.
    EXPECT_EQ(fetched->Values()[0], created);
}

TEST_F(QuestServicesTest, CompletingAndClaimingAQuestPaysItsRewards) {
    const auto first = Create("StoryPirateBronze").at(0);
    EXPECT_EQ(Run(quests->CompleteQuest(first))->Values().size(), 1u);
    const auto update = RequestsTo("/missions/updates").at(0);
    EXPECT_EQ(update.Method, "PUT");
    EXPECT_EQ(update.Body, R"({"eventId":"PirateQuest1_PirateHookBronze","parameters":{"score":"500"}})");

    auto fetched = Run(quests->FetchQuests());
    EXPECT_EQ(fetched->Values().at(0).at(0).Status, QuestStatus::Completed);

    // Read after the completion and before the claim, so the 25 coins found later can only come
    // from the claim.
    const auto coins = World().Coins(user);
    EXPECT_EQ(Run(quests->ClaimReward(first))->Values().size(), 1u);
    const auto claim = RequestsTo("/missions/" + first.Id + "/claim").at(0);
    EXPECT_EQ(claim.Method, "PUT");
    EXPECT_EQ(claim.Body, "");
    EXPECT_EQ(World().Coins(user), coins + 25);
    EXPECT_EQ(World().PowerUps(user).at("mark word"), 1);
    EXPECT_EQ(Run(quests->FetchQuests())->Values().at(0).at(0).Status, QuestStatus::Claimed);
}

TEST_F(QuestServicesTest, ARefusedCallIsItsOperationsErrorWithTheBodyAnd401IsUnauthorized) {
    Quest quest{.Id = "q-7", .EventId = "E", .Goal = 1};
    struct Case {
        const char* name;
        std::string method;
        std::string path;
        std::function<std::exception_ptr()> call;
        const char* type;
    };
    // Generic because the four calls return streams of different types, while the table needs just
    // the error.
    auto errorOf = [this](auto stream) { return Run(stream)->Error(); };
    const Case cases[] = {
        {"CreateQuests", "POST", missions, [&] { return errorOf(quests->CreateQuests("StoryNinjaBronze")); },
         "CouldNotFetchQuests"},
        {"FetchQuests", "GET", missions, [&] { return errorOf(quests->FetchQuests()); }, "CouldNotFetchQuests"},
        {"CompleteQuest", "PUT", missions + "/updates", [&] { return errorOf(quests->CompleteQuest(quest)); },
         "CouldNotCompleteQuest"},
        {"ClaimReward", "PUT", missions + "/q-7/claim", [&] { return errorOf(quests->ClaimReward(quest)); },
         "CouldNotClaimQuest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.Answer(c.method, c.path, Reply{500, "quests are down"});
        const auto error = c.call();
        EXPECT_EQ(ErrorTypeName(error), c.type);
        const auto message = ErrorMessage(error);
        EXPECT_NE(message.find(std::string("/") + c.name + " line:"), std::string::npos) << message;
        // The body has 15 characters and must end the message, after the part that names the
        // operation.
        EXPECT_EQ(message.substr(message.size() - 15), "quests are down");
        backend.Answer(c.method, c.path, Reply{401, "expired"});
        // With the refresh tokens expired, the 401 cannot be cured by renewing the session, so it
        // has to reach the caller as UnauthorizedError.
        world.Accounts().ExpireRefreshTokens(user);
        // The second call is made only when the check fails, to name the type.
        EXPECT_TRUE(IsError<Generic::UnauthorizedError>(c.call())) << ErrorTypeName(c.call());
    }
}

// A log-out clears the user while requests of the player may still be built or waiting to be subscribed.
TEST_F(QuestServicesTest, WithoutAStoredUserARequestFailsItsStreamWithUserNotLoggedInAndSendsNothing) {
    const Quest quest{.Id = "q-7", .EventId = "E", .Goal = 1};
    struct Case {
        const char* name;
        std::function<Rx::Observable<Rx::Unit>()> build;
    };
    // AsUnit drops the values, so that streams of different types fit one function type; the other
    // two already emit Unit.
    const Case cases[] = {
        {"CreateQuests", [&] { return quests->CreateQuests("StoryNinjaBronze").AsUnit(); }},
        {"FetchQuests", [&] { return quests->FetchQuests().AsUnit(); }},
        {"CompleteQuest", [&] { return quests->CompleteQuest(quest); }},
        {"ClaimReward", [&] { return quests->ClaimReward(quest); }},
        {"the bought quests", [&] { return availability->FetchQuests().AsUnit(); }},
    };
    for (const auto& c : cases) {
        // Covers both orders. With false, the user is gone before the request is built; with true,
        // it is built while signed in and the user goes before it is subscribed. Each round signs
        // in again because the last one cleared the credentials.
        for (const bool builtSignedIn : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (builtSignedIn ? ", built before the log-out" : ", built after it"));
            StoreSignedIn(user);
            if (!builtSignedIn) credentials->Clear();
            Rx::Observable<Rx::Unit> request;
            // Building must not throw even without a user: the error belongs in the stream, where
            // subscribers handle it.
            ASSERT_NO_THROW(request = c.build());
            credentials->Clear();
            backend.ClearLog();
            const auto answered = Run(request);
            EXPECT_TRUE(answered->FailedWith<Tallorin::Services::UserNotLoggedIn>()) << ErrorTypeName(answered->Error());
            EXPECT_EQ(ErrorMessage(answered->Error()), "User not logged in");
            EXPECT_EQ(backend.RequestCount(), 0u);
        }
    }
}

TEST_F(QuestServicesTest, ARewardNameOutsideTheTableOrAScoreThatIsNoNumberFailsTheAnswer) {
    auto answer = [](const std::string& type, const std::string& score) {
        nlohmann::json mission = {
            {"id", "m1"},
            {"status", "ACTIVE"},
            {"definition",
             {{"id", "d"},
              {"title", "t"},
              {"description", ""},
              {"tags", {"StoryPirateBronze"}},
              {"rewards", {{{"type", type}, {"amount", 1}}}},
              {"task", {{"eventId", "e"}, {"parameters", {{"score", score}}}}}}}};
        return nlohmann::json{{"missions", {mission}}}.dump();
    };
    // One reply is used up per fetch, in this order: an unknown reward name, a score that is no
    // number, then a good answer. The last has the same shape as the others, so the failures come
    // from the changed fields alone.
    backend.AnswerInTurn("GET", missions,
                         {Reply{200, answer("golden key", "10")}, Reply{200, answer("coins", "ten")},
                          Reply{200, answer("coins", "10")}});
    auto outside = Run(quests->FetchQuests());
    ASSERT_TRUE(outside->Failed());
    EXPECT_EQ(ErrorMessage(outside->Error()), "Resource not defined");
    EXPECT_TRUE(Run(quests->FetchQuests())->Failed());
    EXPECT_EQ(Run(quests->FetchQuests())->Values().at(0).at(0).Goal, 10);
}

TEST_F(QuestServicesTest, BuyingAQuestIsPricedAndChargedByTheBackend) {
    const auto second = Create("StoryQueenBronze").at(1);  // priced 50 by the backend
    // 80 coins pay for one quest at 50 and leave 30, which is too little for the next, so one
    // balance serves both the purchase and the refusal.
    World().SetCoins(user, 80);
    EXPECT_EQ(Run(availability->UnlockQuest(second.Id, 1))->Values().size(), 1u);
    const auto unlock = RequestsTo("/resources/unlock-quest/" + second.Id).at(0);
    EXPECT_EQ(unlock.Method, "PUT");
    EXPECT_EQ(unlock.Body, R"({"powerUps":[{"id":"coins","quantity":1}]})");
    EXPECT_EQ(World().Coins(user), 30);  // the price, not the quantity sent
    auto bought = Run(availability->FetchQuests());
    EXPECT_EQ(bought->Values(), std::vector<std::vector<std::string>>{{second.Id}});

    const auto third = Create("StoryQueenBronze").at(2);
    // Sending the full price as the quantity does not help: the backend compares its own price
    // with the 30 coins left, and a refusal takes none of them.
    auto refused = Run(availability->UnlockQuest(third.Id, 50));
    ASSERT_TRUE(refused->Failed());
    EXPECT_EQ(ErrorMessage(refused->Error()), R"({"message":"Not enough coins"})");
    EXPECT_EQ(World().Coins(user), 30);
}

TEST_F(QuestServicesTest, BadgesOfAnyPlayerAreRead) {
    const auto other = world.Accounts().AddUser({.Email = "rival@example.com"});
    // One emission holding an empty list, which is not the same as a stream that emits nothing.
    EXPECT_EQ(Run(badges->FetchBadges(other))->Values(), std::vector<std::vector<std::string>>{{}});
    EXPECT_EQ(RequestsTo("/ixtal/api/resources/user/" + std::to_string(other) + "/badges").size(), 1u);

    // The story's completion quest pays its badge.
    const auto completion = Create("CompleteStoryWizardBronze").at(0);
    Run(quests->CompleteQuest(completion));
    Run(quests->ClaimReward(completion));
    EXPECT_EQ(Run(badges->FetchBadges(user))->Values(),
              std::vector<std::vector<std::string>>{{"wizard bronze badge"}});

    // The message is the reply's body alone, whereas the quest service puts the operation's name
    // in front of it.
    backend.Answer("GET", "/ixtal/api/resources/user/" + std::to_string(other) + "/badges", Reply{500, "no badges"});
    EXPECT_EQ(ErrorMessage(Run(badges->FetchBadges(other))->Error()), "no badges");
}

}  // namespace
}  // namespace Korvane::Tallorin::Stories::Services
