/*
 * Runs the quest and story logic against a test backend, with the board and free-continue services
 * replaced by in-memory fakes. A test pushes a command into an observer of CoreQuest or CoreStory,
 * pumps the facility until answers arrive, then compares the recorders, the backend's state and
 * its request log. CoreQuest announces a completed story, and CoreStory listens to that to
 * complete and claim the story's completion quest. Failures from both arrive on one error bus, so
 * a test can count them together.
 */
#include <gtest/gtest.h>

#include "Metagame/Infrastructure/HttpResourcesService.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "Services/Infrastructure/Orvu.h"
#include "Services/Infrastructure/Platform.h"
#include "Services/ServiceErrors.h"
#include "Stories/Actions/StoryErrors.h"
#include "Stories/CoreQuest.h"
#include "Stories/Services/EngineQuestService.h"
#include "Stories/Services/HttpQuestAvailabilityService.h"
#include "Stories/Services/QuestErrors.h"
#include "Support/Recorder.h"
#include "backend/World/Quests.h"

namespace Korvane::Tallorin::Stories {
namespace {

using Backend::Reply;
using Dtos::Quest;
using Dtos::QuestStatus;
using Actions::QuestList;
namespace Infra = Tallorin::Services::Infrastructure;

// Answers at once, so board tests need no pumping. The language is noted before the failure check,
// which keeps failed requests in the list, and fail is read on each call, so a test can switch it
// between two commands.
class FixedBoards final : public Services::BoardService {
public:
    Rx::Observable<Game::Domain::Dtos::Board> GetBoard(const std::string& language) override {
        languages.push_back(language);
        if (fail) return Rx::Observable<Game::Domain::Dtos::Board>::Throw(Korvane::Error("no board"));
        return Rx::Observable<Game::Domain::Dtos::Board>::Return({});
    }
    std::vector<std::string> languages;
    bool fail = false;
};

class CountingFreeContinues final : public Dashboard::Domain::Services::FreeContinueService {
public:
    Rx::Observable<Rx::Unit> Fetch() override {
        calls.push_back("Fetch");
        return Rx::Observable<Rx::Unit>::Return({});
    }
    // The call is logged before it may fail, so a failed check still leaves its entry and a
    // missing Fetch after it can be seen.
    Rx::Observable<Rx::Unit> CheckAndResetFreeContinue() override {
        calls.push_back("Check");
        if (failCheck) return Rx::Observable<Rx::Unit>::Throw(Korvane::Error("not due"));
        return Rx::Observable<Rx::Unit>::Return({});
    }
    std::vector<std::string> calls;
    bool failCheck = false;
};

class CoreQuestTest : public Infra::Testing::ClientLayerFixture {
protected:
    void SetUp() override {
        ClientLayerFixture::SetUp();
        user = AddDeviceUser();
        StoreSignedIn(user);
        const std::string base = backend.BaseUrl();
        questService =
            std::make_shared<Services::EngineQuestService>(authenticated, credentials, Infra::Platform(base + "/platform"));
        availability = std::make_shared<Services::HttpQuestAvailabilityService>(authenticated, credentials,
                                                                                Infra::Orvu(base + "/ixtal"), *ixtal);
        resources = std::make_shared<Metagame::Infrastructure::HttpResourcesService>(authenticated, credentials,
                                                                                   *ixtal, errorBus.AsObserver());
        missions = "/platform/games/KTQ/users/" + std::to_string(user) + "/missions";
        // The 50 is the price that the coins are compared with for CanBeBought. The purchase test
        // sees the backend charge the same: 120 coins become 70.
        core = std::make_unique<CoreQuest>(errorBus.AsObserver(), questService, availability, resources, boards,
                                           freeContinues, 50);
        // CoreStory receives only the tag of the quest that completed its story. The tag is
        // dereferenced without a check, so a quest published here must carry one.
        story = std::make_unique<CoreStory>(core->OnStoryCompleted().Select([](const Quest& q) { return *q.Tag; }),
                                            errorBus.AsObserver(), questService);
        // Attached before a test sends its first command, so the recorders miss nothing and their
        // sizes can be compared with exact counts.
        lists.Attach(core->OnFetchedQuests());
        coins.Attach(core->OnFetchedCoins());
        completed.Attach(core->OnQuestCompleted());
        claimed.Attach(core->OnQuestRewardClaimed());
        storyQuests.Attach(story->OnStoryQuestFetched());
        // The context's wiring: a completion fetches the list again.
        refetch = core->OnQuestCompleted().Subscribe([this](Rx::Unit) { core->Fetch().OnNext(current); });
    }
    // The subscription captures this and pushes into core, so it ends before the base fixture is
    // taken down; a late completion can then start no new fetch.
    void TearDown() override {
        refetch.Dispose();
        ClientLayerFixture::TearDown();
    }
    Backend::Quests& World() { return world.Get<Backend::Quests>(); }
    // Waits for either a new list or a new reported error, so a failing fetch returns as well.
    // Returning therefore does not prove success, and tests check the list count or the errors
    // themselves. Both sizes are taken before the command, because the wait looks for growth
    // beyond them.
    void Fetch(const std::string& tag) {
        current = tag;
        const auto before = lists.Values().size();
        const auto reportedBefore = reported.size();
        core->Fetch().OnNext(tag);
        PumpUntil([&] { return lists.Values().size() > before || reported.size() > reportedBefore; });
    }
    // Waits until the backend has been quiet for a while: each request of a chain has been answered.
    void Settle() {
        std::size_t seen = backend.RequestCount();
        // Fifteen quiet rounds in a row are needed, each waiting up to 10 ms. A new request or a
        // running transfer sets the count back to zero, so a request sent in round 14 starts the
        // wait over. This covers the gap between one answer and the request that follows from it,
        // and lets tests assert that something was not sent.
        for (int quiet = 0; quiet < 15;) {
            facility.Pump();
            facility.WaitForActivity(std::chrono::milliseconds(10));
            if (backend.RequestCount() == seen && facility.ActiveTransfers() == 0) {
                ++quiet;
            } else {
                quiet = 0;
                seen = backend.RequestCount();
            }
        }
    }
    // Needs at least one recorded list, since back() on an empty one is undefined. Tests that
    // fetch or buy later copy the quest out first, as a new list changes what this refers to.
    const QuestList& Last() const { return lists.Values().back(); }

    std::int64_t user = 0;
    std::string missions;
    // The tag that the refetch subscription pushes after a completion. Fetch sets it, so the
    // second list belongs to the story fetched last.
    std::string current;
    std::shared_ptr<Services::EngineQuestService> questService;
    std::shared_ptr<Services::HttpQuestAvailabilityService> availability;
    std::shared_ptr<Metagame::Infrastructure::HttpResourcesService> resources;
    std::shared_ptr<FixedBoards> boards = std::make_shared<FixedBoards>();
    std::shared_ptr<CountingFreeContinues> freeContinues = std::make_shared<CountingFreeContinues>();
    // Members are destroyed in reverse order, so story, which listens to core, goes before core.
    std::unique_ptr<CoreQuest> core;
    std::unique_ptr<CoreStory> story;
    Korvane::Testing::Recorder<QuestList> lists;
    Korvane::Testing::Recorder<std::int32_t> coins;
    Korvane::Testing::Recorder<Rx::Unit> completed;
    Korvane::Testing::Recorder<Rx::Unit> claimed;
    Korvane::Testing::Recorder<Quest> storyQuests;
    Rx::Disposable refetch;
};

TEST_F(CoreQuestTest, TheFirstFetchCreatesTheStoryOnceAndGivesTheListInGoalOrderWithTheCoinsOfThatRequest) {
    // Set before the fetch, because the flags and the published coins both come from the amount
    // the backend reports during it.
    World().SetCoins(user, 70);
    Fetch("StoryPirateBronze");
    ASSERT_EQ(lists.Values().size(), 1u);
    EXPECT_EQ(RequestsTo(missions).size(), 2u);  // the fetch, then one creation
    EXPECT_EQ(RequestsTo(missions).at(1).Method, "POST");
    const auto& list = Last();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Goal, 500);
    EXPECT_EQ(list[2].Goal, 1500);
    EXPECT_TRUE(list[2].CompletesStory);
    EXPECT_FALSE(list[0].CompletesStory || list[1].CompletesStory);
    EXPECT_TRUE(list[1].CanBeBought);  // 70 coins cover the price of 50
    EXPECT_EQ(coins.Values(), std::vector<std::int32_t>{70});

    backend.ClearLog();
    Fetch("StoryPirateBronze");
    EXPECT_EQ(RequestsTo(missions).size(), 1u);  // no second creation
    // The amount changes only in the backend. The next list must use the fresh 49, one below the
    // price, and not the 70 seen earlier.
    World().SetCoins(user, 49);
    Fetch("StoryPirateBronze");
    EXPECT_FALSE(Last()[1].CanBeBought);
    EXPECT_EQ(coins.Values().back(), 49);
}

TEST_F(CoreQuestTest, APurchaseLowersTheCoinsByTheBackendsPriceAndFetchesTheListAgain) {
    World().SetCoins(user, 120);
    Fetch("StoryKingBronze");
    const auto second = Last()[1];
    ASSERT_FALSE(second.IsBought);
    core->UnlockQuest().OnNext(second.Id);
    // The test sends no second fetch itself; the purchase has to bring the new list.
    PumpUntil([&] { return lists.Values().size() == 2; });
    EXPECT_TRUE(Last()[1].IsBought);
    EXPECT_FALSE(Last()[1].CanBeBought);
    // 120 - 50 = 70 is checked on both sides, in the published coins and in the backend's account.
    EXPECT_EQ(coins.Values().back(), 70);
    EXPECT_EQ(World().Coins(user), 70);
}

TEST_F(CoreQuestTest, AFailedPurchaseEndsOnlyItselfAndTheNextOneFetchesAgain) {
    World().SetCoins(user, 200);
    Fetch("StoryQueenBronze");
    const auto second = Last()[1];
    const auto third = Last()[2];
    // Only the second quest's purchase is made to fail. The 200 coins would cover it, so the
    // refusal cannot come from the balance.
    backend.Answer("PUT", "/ixtal/api/resources/unlock-quest/" + second.Id, Reply{500, "shop closed"});
    core->UnlockQuest().OnNext(second.Id);
    Settle();
    EXPECT_EQ(reported.size(), 1u);
    // Still the list of the first fetch: a failed purchase does not fetch again.
    EXPECT_EQ(lists.Values().size(), 1u);
    // The same observer is used again, which shows that the error ended one purchase and not the
    // command stream.
    core->UnlockQuest().OnNext(third.Id);
    PumpUntil([&] { return lists.Values().size() == 2; });
    EXPECT_TRUE(Last()[2].IsBought);
}

TEST_F(CoreQuestTest, AGoalReachedCompletesFetchesAndClaimsTheSelectedQuest) {
    Fetch("StoryNinjaBronze");
    const auto first = Last()[0];
    const auto coinsBefore = World().Coins(user);
    core->SelectQuest().OnNext(first);
    core->CompleteQuest().OnNext("StoryNinjaBronze");
    // The second list comes from the fixture's refetch subscription and the claim from core. They
    // may finish in either order, so the wait needs both.
    PumpUntil([&] { return claimed.Values().size() == 1 && lists.Values().size() == 2; });
    // Lets any surplus request arrive before the exact counts below; without it a doubled claim
    // could be missed.
    Settle();
    EXPECT_EQ(completed.Values().size(), 1u);
    EXPECT_EQ(RequestsTo("/missions/updates").size(), 1u);
    EXPECT_EQ(RequestsTo("/missions/" + first.Id + "/claim").size(), 1u);
    EXPECT_EQ(World().Coins(user), coinsBefore + 25);
    EXPECT_TRUE(reported.empty());
    // Another story's completion quest is never touched by a quest that is not the last.
    EXPECT_TRUE(RequestsTo("/claim").size() == 1u);
}

TEST_F(CoreQuestTest, AGoalBeforeAnySelectionOrOnAQuestAlreadyDoneSendsNothing) {
    Fetch("StoryWizardBronze");
    // Clears the fetch's own requests, so the count of zero below speaks for the goal alone.
    backend.ClearLog();
    core->CompleteQuest().OnNext("StoryWizardBronze");
    Settle();
    EXPECT_EQ(backend.RequestCount(), 0u);
    for (auto status : {QuestStatus::Completed, QuestStatus::Claimed}) {
        // A local copy with a changed status is enough, because the decision is made from the
        // selected quest; the backend still holds the old status.
        auto done = Last()[0];
        done.Status = status;
        core->SelectQuest().OnNext(done);
        core->CompleteQuest().OnNext("StoryWizardBronze");
        Settle();
        EXPECT_EQ(backend.RequestCount(), 0u);
    }
    EXPECT_TRUE(completed.Values().empty());
}

TEST_F(CoreQuestTest, CompletingTheLastQuestCompletesAndClaimsTheCompletionQuest) {
    Fetch("StoryPirateBronze");
    // The completion quest is fetched under its own tag and awaited first, so that its id is known
    // for the claim count further down.
    story->FetchStory().OnNext("CompleteStoryPirateBronze");
    PumpUntil([&] { return storyQuests.Values().size() == 1; });
    const auto completion = storyQuests.Values()[0];
    EXPECT_EQ(*completion.Tag, "CompleteStoryPirateBronze");
    const auto last = Last()[2];
    ASSERT_TRUE(last.CompletesStory);
    const auto coinsBefore = World().Coins(user);
    core->SelectQuest().OnNext(last);
    core->CompleteQuest().OnNext("StoryPirateBronze");
    Settle();
    // One update for the last quest and one for the completion quest, which CoreStory sends after
    // core announces the completed story.
    EXPECT_EQ(RequestsTo("/missions/updates").size(), 2u);
    EXPECT_EQ(RequestsTo("/missions/" + completion.Id + "/claim").size(), 1u);
    EXPECT_EQ(RequestsTo("/missions/" + last.Id + "/claim").size(), 1u);
    EXPECT_EQ(claimed.Values().size(), 1u);  // the completion quest's claim is not published
    // Both rewards must arrive: 75 + 100 adds 175 coins to the amount read before the goal.
    EXPECT_EQ(World().Coins(user), coinsBefore + 75 + 100);
    const auto badges = World().Badges(user);
    EXPECT_NE(std::find(badges.begin(), badges.end(), "pirate bronze badge"), badges.end());
}

TEST_F(CoreQuestTest, ACompletionQuestFoundCompletedIsClaimedAtOnce) {
    story->FetchStory().OnNext("CompleteStoryKingBronze");
    PumpUntil([&] { return storyQuests.Values().size() == 1; });
    // A copy whose status is changed here only, standing for a quest that was completed earlier
    // but not yet claimed.
    auto found = storyQuests.Values()[0];
    // The context pushes a completed completion quest into the forced claim.
    found.Status = QuestStatus::Completed;
    story->ForceClaim().OnNext(found);
    Settle();
    EXPECT_EQ(RequestsTo("/missions/" + found.Id + "/claim").size(), 1u);
}

TEST_F(CoreQuestTest, ACreationThatGivesNoQuestOfTheStoryIsATypedErrorAndYieldsNothing) {
    // The creation succeeds with status 200 but returns an empty list, so the error must come from
    // looking at the content and not from the transport.
    backend.Answer("POST", missions, Reply{200, R"({"missions":[]})"});
    Fetch("StoryQueenBronze");
    story->FetchStory().OnNext("CompleteStoryQueenBronze");
    Settle();
    EXPECT_TRUE(lists.Values().empty());
    EXPECT_TRUE(storyQuests.Values().empty());
    // One error from the list fetch and one from the completion quest's fetch, as both go through
    // a creation that returns nothing.
    EXPECT_EQ(Reported<Actions::StoryQuestsMissing>(), 2);
}

// The player logs out while a fetch is on its way: the requests that follow its first answer find no user.
TEST_F(CoreQuestTest, ALogOutDuringAFetchIsReportedAsUserNotLoggedInAndTheNextPlayersFetchIsAnswered) {
    // Creates the story's quests beforehand, so the fetch under test needs no creation and its
    // single request is the one that asks for them.
    Fetch("StoryKingBronze");
    ASSERT_EQ(lists.Values().size(), 1u);
    backend.ClearLog();
    current = "StoryKingBronze";
    core->Fetch().OnNext(current);
    ASSERT_EQ(RequestsTo(missions).size(), 0u) << "sent only once the facility is pumped";
    // Cleared after the command but before the first pump. The first request was already formed
    // with the user and still goes out; what follows it looks the user up again and fails.
    credentials->Clear();
    Settle();
    EXPECT_EQ(RequestsTo(missions).size(), 1u) << "the quests were asked for before the log-out";
    EXPECT_EQ(Reported<Tallorin::Services::UserNotLoggedIn>(), 1);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(lists.Values().size(), 1u);
    EXPECT_FALSE(lists.Ended()) << ErrorMessage(lists.Error());

    StoreSignedIn(user);
    // The helper also returns on a new error, so the list count below is what proves that this
    // fetch was answered.
    Fetch("StoryKingBronze");
    EXPECT_EQ(lists.Values().size(), 2u) << "the fetch command goes on";
}

TEST_F(CoreQuestTest, EachFailingRequestEndsOnlyItself) {
    Fetch("StoryNinjaBronze");
    backend.Answer("GET", missions, Reply{500, "down"});
    // The stubbed 500 ends this wait through the error bus, and the list count stays at one.
    Fetch("StoryNinjaBronze");
    EXPECT_EQ(Reported<Services::CouldNotFetchQuests>(), 1);
    EXPECT_EQ(lists.Values().size(), 1u);

    Korvane::Testing::Recorder<Game::Domain::Dtos::Board> board(core->OnBoardFetched());
    boards->fail = true;
    core->FetchBoard().OnNext("ES");
    // The same observer gets a second command after the failure. Both languages are logged, but
    // only EN yields a board.
    boards->fail = false;
    core->FetchBoard().OnNext("EN");
    EXPECT_EQ(boards->languages, (std::vector<std::string>{"ES", "EN"}));
    EXPECT_EQ(board.Values().size(), 1u);

    Korvane::Testing::Recorder<Rx::Unit> continues(core->OnFreeContinueFetched());
    freeContinues->failCheck = true;
    core->FetchFreeContinues().OnNext({});
    freeContinues->failCheck = false;
    core->FetchFreeContinues().OnNext({});
    // The failed check stops before Fetch, and the second command runs both steps in order.
    EXPECT_EQ(freeContinues->calls, (std::vector<std::string>{"Check", "Check", "Fetch"}));
    EXPECT_EQ(continues.Values().size(), 1u);
    // One error each from the quest fetch, the board and the free-continue check.
    EXPECT_EQ(reported.size(), 3u);
}

}  // namespace
}  // namespace Korvane::Tallorin::Stories
