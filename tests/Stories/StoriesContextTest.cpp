/*
 * Drives a StoriesContext over the built story scene and checks what a player's clicks make it ask
 * of the backend, show and publish. The fixture scripts two pirate quests and a completion quest,
 * then creates the context; a test edits that script, calls SetUp and clicks. ScriptedQuests is
 * the shared state: BoughtIds reads its quests and passes unlocks on to it, so a purchase shows in
 * later fetches and in the same call log. Edits to the script come before the SetUp that must see
 * them. Tests that count calls mostly clear the log first, so the count covers the last step
 * alone.
 */
#include <gtest/gtest.h>

#include "Stories/Context.h"
#include "Stories/StoriesFixture.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Stories {
namespace {

using Dtos::Quest;
using Dtos::QuestStatus;
using Testing::StoryQuest;

// The backend as the story mode sees it, answering at once and recording every call.
class ScriptedQuests final : public Services::QuestService {
public:
    // The tag is logged but does not filter: asking for the wizard story also answers the pirate
    // quests. Tests therefore tell the stories apart by the logged tag and the context's state,
    // not by the quests received.
    Rx::Observable<std::vector<Quest>> CreateQuests(const std::string& tag) override {
        calls.push_back("create " + tag);
        return Rx::Observable<std::vector<Quest>>::Return(quests);
    }
    Rx::Observable<Rx::Unit> ClaimReward(const Quest& quest) override {
        calls.push_back("claim " + quest.Id);
        return Rx::Observable<Rx::Unit>::Return({});
    }
    Rx::Observable<Rx::Unit> CompleteQuest(const Quest& quest) override {
        calls.push_back("complete " + quest.Id);
        return Rx::Observable<Rx::Unit>::Return({});
    }
    Rx::Observable<std::vector<Quest>> FetchQuests() override {
        calls.push_back("fetch");
        return Rx::Observable<std::vector<Quest>>::Return(quests);
    }
    // No interface declares this one; BoughtIds forwards to it. The entry reads like "unlock
    // Pirate2 50". The "or" keeps quests bought earlier as they were, and an id that matches no
    // quest is logged but changes nothing.
    Rx::Observable<Rx::Unit> UnlockQuest(const std::string& id, std::int32_t price) {
        calls.push_back("unlock " + id + " " + std::to_string(price));
        for (auto& quest : quests) quest.IsBought = quest.IsBought || quest.Id == id;
        return Rx::Observable<Rx::Unit>::Return({});
    }
    std::vector<Quest> quests;
    std::vector<std::string> calls;
};

// Availability answered from the same scripted quests the backend holds, so the two services
// cannot disagree about what is bought.
class BoughtIds final : public Services::QuestAvailabilityService {
public:
    explicit BoughtIds(std::shared_ptr<ScriptedQuests> quests) : quests_(std::move(quests)) {}
    // The quests scripted as bought.
    Rx::Observable<std::vector<std::string>> FetchQuests() override {
        // Writes nothing to the call log, so a logged "fetch" is a call to the quest service
        // itself. With the fixture's script the answer is {"Pirate1"}; once Pirate2 is unlocked it
        // is {"Pirate1", "Pirate2"}.
        std::vector<std::string> ids;
        for (const auto& quest : quests_->quests) {
            if (quest.IsBought) ids.push_back(quest.Id);
        }
        return Rx::Observable<std::vector<std::string>>::Return(ids);
    }
    Rx::Observable<Rx::Unit> UnlockQuest(const std::string& id, std::int32_t price) override {
        return quests_->UnlockQuest(id, price);
    }

private:
    std::shared_ptr<ScriptedQuests> quests_;
};

// A purse that reads 80 coins however much is spent: the consuming calls take nothing off and
// complete without delivering a value.
class FixedCoins final : public Metagame::Domain::Services::ResourcesService {
public:
    Rx::Observable<Rx::Unit> ConsumePowerUps(const Metagame::Domain::Services::Dto::ConsumedPowerUps&) override {
        return Rx::Observable<Rx::Unit>::Empty();
    }
    Rx::Observable<Rx::Unit> ConsumeResource(const std::string&, std::int32_t) override {
        return Rx::Observable<Rx::Unit>::Empty();
    }
    Rx::Observable<Metagame::Domain::Services::Dto::UserResources> FetchUserResources() override {
        return Rx::Observable<Metagame::Domain::Services::Dto::UserResources>::Return({.Coins = 80});
    }
};

// Keeps the requested languages in order of asking and answers a default board, since the tests
// look at the language and the quest, not at the board's content.
class Boards final : public Services::BoardService {
public:
    Rx::Observable<Game::Domain::Dtos::Board> GetBoard(const std::string& language) override {
        languages.push_back(language);
        return Rx::Observable<Game::Domain::Dtos::Board>::Return({});
    }
    std::vector<std::string> languages;
};

// Both calls succeed at once and hold no state, so free continues have no part in these tests.
class NoFreeContinues final : public Dashboard::Domain::Services::FreeContinueService {
public:
    Rx::Observable<Rx::Unit> Fetch() override { return Rx::Observable<Rx::Unit>::Return({}); }
    Rx::Observable<Rx::Unit> CheckAndResetFreeContinue() override { return Rx::Observable<Rx::Unit>::Return({}); }
};

class StoriesContextTest : public ::testing::Test, public Testing::StoriesScreensFixture {
protected:
    // The fixture base is constructed before this body runs, so the screens, settings and services
    // used here are already filled in.
    StoriesContextTest() {
        // Tests address these by index, so their order matters: [0] is Pirate1, bought; [1] is
        // Pirate2, not bought but open to purchase; [2] is the completion quest CP, whose tag is
        // the story's tag with "Complete" in front.
        backend->quests = {StoryQuest("Pirate", 1, "PirateHook", QuestStatus::Active, true),
                           StoryQuest("Pirate", 2, "PirateHat", QuestStatus::Active, false, true),
                           Quest{.Id = "CP", .DefinitionId = "CompletePirateStory", .EventId = "PirateStory_x",
                                 .Tag = std::string("CompleteStoryPirateBronze"), .Status = QuestStatus::Active,
                                 .Rewards = {{Dtos::ResourceType::Coins, 100}}}};
        // The backend goes in twice, directly as the quest service and wrapped in BoughtIds, so
        // that both paths share one script and one log.
        context = std::make_unique<StoriesContext>(
            screens,
            StoriesServices{errors.AsObserver(), backend, std::make_shared<BoughtIds>(backend),
                            std::make_shared<FixedCoins>(), boards, std::make_shared<NoFreeContinues>(), services},
            settings.QuestPrice);
        host.RunFrame(0.0f);
    }
    Delivery::StoriesView& View() { return *screens.Stories; }

    Rx::Subject<std::exception_ptr> errors;
    std::shared_ptr<ScriptedQuests> backend = std::make_shared<ScriptedQuests>();
    std::shared_ptr<Boards> boards = std::make_shared<Boards>();
    // Declared last so that it is destroyed first, while the streams, services and screens it was
    // given still exist.
    std::unique_ptr<StoriesContext> context;
};

TEST_F(StoriesContextTest, TheFirstSetUpStartsOnThePirateStoryAndAsksForItsQuestsAndCompletionQuest) {
    context->SetUp();
    EXPECT_EQ(context->CurrentStory(), "StoryPirateBronze");
    EXPECT_EQ(busy->shows, 1);
    EXPECT_FALSE(busy->shown) << "the list hides the overlay";
    // Three quests are scripted but two cards are expected: the completion quest is not listed
    // among the story's quests.
    EXPECT_EQ(View().QuestsArray().size(), 2u);
    EXPECT_EQ(View().Coins->GetText(), "80");
    EXPECT_EQ(screens.Medal->MedalImage->SpriteName(), "pirate_medal");
    EXPECT_TRUE(screens.Rewards->Coins.Container->ActiveSelf());
    EXPECT_EQ(screens.Navigation->CompleteStoryTag(), "CompleteStoryPirateBronze");
    EXPECT_NE(std::find(backend->calls.begin(), backend->calls.end(), "fetch"), backend->calls.end());
}

TEST_F(StoriesContextTest, PagingSwapsTheStoryAndASecondSetUpReturnsToThePirateStory) {
    context->SetUp();
    // One step left from the pirate story, at index 0, lands on the wizard story; the second SetUp
    // below must bring both the story and the index back.
    screens.Navigation->LeftArrow->Click();
    EXPECT_EQ(context->CurrentStory(), "StoryWizardBronze");
    EXPECT_EQ(View().CurrentStory(), View().WizardStory);
    EXPECT_NE(std::find(backend->calls.begin(), backend->calls.end(), "create StoryWizardBronze"),
              backend->calls.end());
    context->SetUp();
    EXPECT_EQ(context->CurrentStory(), "StoryPirateBronze");
    EXPECT_EQ(screens.Navigation->StoryIndex, 0);
    EXPECT_EQ(screens.Navigation->CompleteStoryTag(), "CompleteStoryPirateBronze");
}

TEST_F(StoriesContextTest, ASecondSetUpDisposesTheFirstsWiring) {
    backend->quests[0].Status = QuestStatus::Completed;
    context->SetUp();
    context->SetUp();
    backend->calls.clear();
    View().ShowQuestsPanel();
    // Both set-ups wired the same button. If the first wiring were still subscribed, this one
    // click would log the unlock twice and the counts of 1 below would fail.
    View().QuestViews[1]->BuyQuest->Click();
    EXPECT_EQ(std::count(backend->calls.begin(), backend->calls.end(), "unlock Pirate2 50"), 1);
    EXPECT_EQ(std::count(backend->calls.begin(), backend->calls.end(), "fetch"), 1) << "one list fetched again";
    EXPECT_FALSE(busy->shown);

    // Attached after the purchase, so that the single value expected at the end belongs to the
    // goal reached below.
    Korvane::Testing::Recorder<Rx::Unit> claimed(context->OnQuestRewardClaimed());
    View().QuestViews[1]->PlayQuest->Click();
    // Drops what playing the quest logged, leaving the goal's own calls to be counted: one
    // completion and one claim.
    backend->calls.clear();
    context->QuestCompleted().OnNext({});
    EXPECT_EQ(std::count(backend->calls.begin(), backend->calls.end(), "complete Pirate2"), 1);
    EXPECT_EQ(std::count(backend->calls.begin(), backend->calls.end(), "claim Pirate2"), 1);
    EXPECT_EQ(claimed.Values().size(), 1u);
}

TEST_F(StoriesContextTest, APlayedQuestStartsAGameWithItsBoardAndLateSubscribersGetEveryLanguage) {
    context->SetUp();
    // Subscribed before the first play, in contrast to the language recorder below, which attaches
    // after both plays and still expects both values.
    Korvane::Testing::Recorder<std::pair<Game::Domain::Dtos::Board, Quest>> games(context->OnStartGame());
    View().ShowQuestsPanel();
    View().QuestViews[0]->PlayQuest->Click();
    screens.LanguageSelector->LanguageButtons[5].button->Click();  // "FR"
    // The same card again: only the language differs, from the fixture's stored "ES" to the "FR"
    // just picked, so the boards are requested as {"ES", "FR"}.
    View().QuestViews[0]->PlayQuest->Click();
    ASSERT_EQ(games.Values().size(), 2u);
    EXPECT_EQ(games.Values()[0].second.Id, "Pirate1");
    EXPECT_EQ(boards->languages, (std::vector<std::string>{"ES", "FR"}));
    Korvane::Testing::Recorder<std::string> late(context->OnLanguageSelected());
    EXPECT_EQ(late.Values(), (std::vector<std::string>{"ES", "FR"}));
}

TEST_F(StoriesContextTest, AGoalOnAQuestAlreadyDoneHidesTheOverlayAtOnce) {
    // Set before SetUp, so the quest is already claimed when it is played and the goal has nothing
    // left to complete or claim.
    backend->quests[0].Status = QuestStatus::Claimed;
    context->SetUp();
    View().ShowQuestsPanel();
    View().QuestViews[0]->PlayQuest->Click();
    backend->calls.clear();
    context->QuestCompleted().OnNext({});
    // Even a fetch would fail this: the goal must not reach the quest service at all.
    EXPECT_TRUE(backend->calls.empty());
    EXPECT_FALSE(busy->shown);
}

TEST_F(StoriesContextTest, ACompletionQuestFoundCompletedIsClaimedAtOnceAndAStoryCompletedIsPublished) {
    backend->quests[2].Status = QuestStatus::Completed;
    context->SetUp();
    // At least one claim is required, not exactly one; the set-up may ask for it more than once.
    EXPECT_GE(std::count(backend->calls.begin(), backend->calls.end(), "claim CP"), 1);

    // Back to active, so that the second half has a completion quest still to be completed.
    backend->quests[2].Status = QuestStatus::Active;
    // With Pirate1 claimed and Pirate2 bought, Pirate2 is the one story quest left, and reaching
    // its goal finishes the story.
    backend->quests[0].Status = QuestStatus::Claimed;
    backend->quests[1].IsBought = true;
    context->SetUp();
    View().ShowQuestsPanel();
    View().QuestViews[1]->PlayQuest->Click();  // the story's last quest
    backend->calls.clear();
    context->QuestCompleted().OnNext({});
    EXPECT_EQ(std::count(backend->calls.begin(), backend->calls.end(), "complete CP"), 1);
    EXPECT_EQ(std::count(backend->calls.begin(), backend->calls.end(), "claim CP"), 1);
    EXPECT_EQ(metrics->Count("nav_story_completed"), 1);
}

TEST_F(StoriesContextTest, AStoryOnePlayerCompletedIsNotTheNextPlayersWhenTheyLeaveAnEndScreen) {
    adsDisabler->adsFree = true;
    backend->quests[0].Status = QuestStatus::Claimed;
    backend->quests[1].IsBought = true;
    context->SetUp();
    Korvane::Testing::Recorder<Rx::Unit> toStory(context->StoriesPresenter().OnBackToStory());
    Korvane::Testing::Recorder<Rx::Unit> toQuests(context->StoriesPresenter().OnBackToQuests());
    // Goes through the screens as a player does: present the stories, open the quests, press play
    // on the card. Card 0 is Pirate1 and card 1 is Pirate2.
    const auto playFirstStory = [&](std::size_t card) {
        context->StoriesPresenter().Present();
        View().ShowQuests->Click();
        View().QuestViews[card]->PlayQuest->Click();
    };
    playFirstStory(1);  // the story's last quest
    context->QuestCompleted().OnNext({});
    screens.QuestEnd->ShowWin();
    screens.QuestEnd->BackFromWin->Click();
    ASSERT_EQ(toStory.Values().size(), 1u) << "the player who completed it is shown its completion";
    ASSERT_EQ(popups->presented, 1);

    // Another player is set up and plays a quest of the same story.
    backend->quests[0].Status = QuestStatus::Active;
    // The same context serves the second player, so anything it remembered of the first player's
    // finished story would show in the checks below.
    context->SetUp();
    playFirstStory(0);
    screens.QuestEnd->ShowLose();
    screens.QuestEnd->BackFromLose->Click();
    // The recorders still hold the first player's values, so the counts are totals: the story
    // count stays at 1 while the quests count rises from 0 to 1.
    EXPECT_EQ(toStory.Values().size(), 1u);
    EXPECT_EQ(toQuests.Values().size(), 1u);
    EXPECT_EQ(popups->presented, 1) << "no completion popup of the story the other player completed";
}

}  // namespace
}  // namespace Korvane::Tallorin::Stories
