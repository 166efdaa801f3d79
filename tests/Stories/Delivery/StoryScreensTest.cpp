/*
 * Drives the story screens directly and checks what they show: active objects, texts, sprites,
 * colours and animator triggers. The usual path is Load, which sets up the stories view, selects
 * the story from the first quest's tag and hands the quests to the cards; Look then boils each
 * card down to one word that a table of cases can expect. Several tests load more than once into
 * the same screens, so what an earlier load left behind matters. The settings test works without
 * the fixture and checks that a damaged record is refused.
 */
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "Stories/Delivery/Presentation/StoriesPresenter.h"
#include "Stories/Dtos/StoryTags.h"
#include "Stories/StoriesFixture.h"
#include "Support/EditedResources.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Stories::Delivery {
namespace {

using Dtos::Quest;
using Dtos::QuestStatus;
using Dtos::ResourceType;
using Testing::StoryQuest;

// What a player sees of a card.
std::string Look(const QuestView& card) {
    // The order of the checks is the order of precedence: a card whose completed panel is on reads
    // as completed, whatever else is still active. The buy button alone has two looks, since it
    // can be visible without being clickable.
    if (card.CompletedPanel->ActiveSelf()) return "completed";
    if (card.LockedRewards->ActiveSelf()) return "locked";
    if (card.CannotBuyQuest->ActiveSelf()) return "cannot buy";
    if (card.BuyQuest->Object().ActiveSelf()) return card.BuyQuest->Interactable() ? "buy" : "buy greyed";
    if (card.PlayQuest->Object().ActiveSelf()) return "play";
    return "nothing";
}

class StoryScreensTest : public ::testing::Test, public Testing::StoriesScreensFixture {
protected:
    StoriesView& View() { return *screens.Stories; }
    // The count must not exceed the number of card views, as the index is not checked. Cards
    // beyond it are not looked at.
    std::vector<std::string> Looks(std::size_t count) {
        std::vector<std::string> looks;
        for (std::size_t i = 0; i < count; ++i) looks.push_back(Look(*View().QuestViews[i]));
        return looks;
    }
    // Needs at least one quest, and the first must have a tag, because that tag chooses the story.
    // The 50 is the price that the cards show. A test may call this again to fill the same views
    // anew.
    void Load(const std::vector<Quest>& quests) {
        View().Initialize();
        View().UpdateCurrentStory(*quests.front().Tag);
        View().LoadQuests(quests, 50);
    }
};

TEST_F(StoryScreensTest, CardStatesFollowEachQuestAndTheOneBeforeIt) {
    struct Case {
        const char* name;
        std::vector<Quest> quests;
        std::vector<std::string> looks;
        std::string progress;
    };
    // The first two cases show that Completed and Claimed count alike, both giving 1/3. In the
    // King case the first quest is still open, so the second is locked, yet the third plays
    // because it was bought; buying alone adds no progress, so the text stays 0/3.
    const Case cases[] = {
        {"first done, second affordable, third not bought",
         {StoryQuest("Pirate", 1, "PirateHook", QuestStatus::Completed, true),
          StoryQuest("Pirate", 2, "PirateHat", QuestStatus::Active, false, true),
          StoryQuest("Pirate", 3, "PirateJacket")},
         {"completed", "buy", "locked"},
         "1/3"},
        {"too few coins",
         {StoryQuest("Pirate", 1, "PirateHook", QuestStatus::Claimed, true),
          StoryQuest("Pirate", 2, "PirateHat"), StoryQuest("Pirate", 3, "PirateJacket")},
         {"completed", "cannot buy", "locked"},
         "1/3"},
        {"a bought quest after a locked one",
         {StoryQuest("King", 1, "KingKey"), StoryQuest("King", 2, "KingStaff"),
          StoryQuest("King", 3, "KingThrone", QuestStatus::Active, true)},
         {"play", "locked", "play"},
         "0/3"},
        {"the first card plays whatever its state",
         {StoryQuest("Queen", 1, "QueenMirror"), StoryQuest("Queen", 2, "QueenCape", QuestStatus::Active, true)},
         {"play", "play"},
         "0/2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one view, so leftovers show up as failures: over the four loads the
        // second card goes from buy to cannot buy, then locked, then play.
        Load(c.quests);
        EXPECT_EQ(Looks(c.quests.size()), c.looks);
        EXPECT_EQ(View().Progress->GetText(), c.progress);
        EXPECT_EQ(View().StoryProgress->GetText(), c.progress);
        // Reads the done count from the first character, so it works only for one digit: for 1/3,
        // '1' - '0' is 1, and both bars must be filled to 1 / 3.
        const float done = static_cast<float>(c.progress[0] - '0') / static_cast<float>(c.quests.size());
        EXPECT_FLOAT_EQ(View().ProgressBar->FillAmount(), done);
        EXPECT_FLOAT_EQ(View().StoryProgressBar->FillAmount(), done);
    }
}

TEST_F(StoryScreensTest, ACardShowsItsTextsRewardsAndCollectable) {
    Load({StoryQuest("Ninja", 1, "NinjaKatana", QuestStatus::Active, true)});
    auto& card = *View().QuestViews[0];
    EXPECT_EQ(card.Title->GetText(), "kv3_quest_NinjaKatana");  // no translator loaded: the id
    EXPECT_EQ(card.Price->GetText(), "50");
    EXPECT_TRUE(card.Unlocked[0].Container->ActiveSelf());  // mark word
    EXPECT_EQ(card.Unlocked[0].Amount->GetText(), "1");
    // A reward the quest does not carry hides its container, but the amount is still written, as
    // 0.
    EXPECT_FALSE(card.Unlocked[1].Container->ActiveSelf());
    EXPECT_EQ(card.Unlocked[1].Amount->GetText(), "0");
    EXPECT_EQ(card.Collectable->SpriteName(), "ninja_katana_on");
    EXPECT_FALSE(card.Collectable->Object().ActiveSelf()) << "only a done quest shows what it won";

    // A kind present with 0 still shows its container; a bought quest in the buy state offers play.
    auto quest = StoryQuest("Ninja", 1, "NinjaKatana", QuestStatus::Active, true);
    quest.Rewards[ResourceType::TimeFreeze] = 0;
    card.LoadQuest(quest, 50, QuestButton::Buyable, {});
    EXPECT_TRUE(card.Unlocked[3].Container->ActiveSelf());
    EXPECT_EQ(Look(card), "play");
    // The caller still passes Buyable, but the quest itself can no longer be bought, so the button
    // stays visible and only stops being clickable. The cannot buy look in the table above is a
    // different object.
    quest.IsBought = false;
    quest.CanBeBought = false;
    card.LoadQuest(quest, 50, QuestButton::Buyable, {});
    EXPECT_EQ(Look(card), "buy greyed");
    quest.Status = QuestStatus::Completed;
    card.LoadQuest(quest, 50, QuestButton::Buyable, {"ninja_katana_on"});
    EXPECT_EQ(Look(card), "completed");
    EXPECT_TRUE(card.Collectable->Object().ActiveSelf());
    EXPECT_FALSE(card.TitlePanel->ActiveSelf() || card.RewardsPanel->ActiveSelf() || card.ButtonsPanel->ActiveSelf());
}

TEST_F(StoryScreensTest, ABuyClickGreysTheButtonOutUntilTheCardIsLoadedAgain) {
    auto quest = StoryQuest("Pirate", 2, "PirateHat", QuestStatus::Active, false, true);
    View().ShowQuestsPanel();
    auto& card = *View().QuestViews[1];
    Korvane::Testing::Recorder<Rx::Unit> buys(card.OnBuyQuest());
    card.LoadQuest(quest, 50, QuestButton::Buyable, {});
    card.BuyQuest->Click();
    EXPECT_EQ(buys.Values().size(), 1u);
    EXPECT_FALSE(card.BuyQuest->Interactable());
    // This click meets a greyed button and must add no event, so a quick double click asks for one
    // purchase and not two.
    card.BuyQuest->Click();
    EXPECT_EQ(buys.Values().size(), 1u);
    card.LoadQuest(quest, 50, QuestButton::Buyable, {});
    EXPECT_TRUE(card.BuyQuest->Interactable());
}

TEST_F(StoryScreensTest, CollectablesAreFoundByTheEventIdsKeyWithoutItsGradeWords) {
    auto& pirate = dynamic_cast<Story::StoryObject&>(*View().PirateStory);
    pirate.Initialize();
    struct Case {
        std::string eventId;
        std::string key;
        std::string sprite;
    };
    // The key is the part after the first underscore, up to the next one if there is one, with
    // Bronze, Silver and Gold taken out at either end: GoldPirateHelmGold becomes PirateHelm.
    // Another story's key is still extracted, but finds no sprite among the pirate's collectables.
    const Case cases[] = {
        {"PirateQuest1_PirateHookBronze", "PirateHook", "pirate_hook_on"},
        {"X_PirateHatSilver_more", "PirateHat", "pirate_hat_on"},
        {"X_GoldPirateHelmGold", "PirateHelm", "pirate_helm_on"},
        {"NoSeparator", "", ""},
        {"X_KingKeyBronze", "KingKey", ""},  // another story's collectable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eventId);
        const Quest quest{.EventId = c.eventId};
        EXPECT_EQ(pirate.CollectableKey(quest), c.key);
        EXPECT_EQ(pirate.GetCollectableOn(quest).name, c.sprite);
    }
}

TEST_F(StoryScreensTest, TheMainViewShowsWonCollectablesAndTheFaceOfTheProgress) {
    // Claimed and Completed both count as won; the unfinished third quest must show its Off object
    // instead.
    Load({StoryQuest("Wizard", 1, "WizardPotion", QuestStatus::Claimed, true),
          StoryQuest("Wizard", 2, "WizardCauldron", QuestStatus::Completed, true),
          StoryQuest("Wizard", 3, "WizardInkpen")});
    const auto main = View().WizardStory->GetStoryMainView();
    EXPECT_TRUE(main->Collectables[0].On->ActiveSelf());
    EXPECT_FALSE(main->Collectables[0].Off->ActiveSelf());
    EXPECT_TRUE(main->Collectables[1].On->ActiveSelf());
    EXPECT_FALSE(main->Collectables[2].On->ActiveSelf());
    EXPECT_TRUE(main->Collectables[2].Off->ActiveSelf());
    // With two of three quests done, the face at index 2 must be the only active one, so the loop
    // checks the others as well.
    for (std::size_t i = 0; i < main->Faces.size(); ++i) EXPECT_EQ(main->Faces[i]->ActiveSelf(), i == 2) << i;
}

TEST_F(StoryScreensTest, AFinishedStoryOffersTheNextStoryAndOpensTheChest) {
    Load({StoryQuest("Pirate", 1, "PirateHook", QuestStatus::Claimed, true),
          StoryQuest("Pirate", 2, "PirateHat", QuestStatus::Completed, true)});
    EXPECT_FALSE(View().ShowQuests->Object().ActiveSelf());
    EXPECT_TRUE(View().Next->Object().ActiveSelf());
    EXPECT_FALSE(View().ShowFinalReward->Interactable());
    EXPECT_TRUE(View().ChestAnimator->Enabled());
    EXPECT_EQ(View().ChestAnimator->TriggerCount("Open"), 1);

    Load({StoryQuest("Pirate", 1, "PirateHook", QuestStatus::Claimed, true), StoryQuest("Pirate", 2, "PirateHat")});
    EXPECT_TRUE(View().ShowQuests->Object().ActiveSelf());
    EXPECT_FALSE(View().Next->Object().ActiveSelf());
    EXPECT_TRUE(View().ShowFinalReward->Interactable());
    // The trigger count adds up over both loads, so 1 here means the unfinished story did not open
    // the chest again.
    EXPECT_EQ(View().ChestAnimator->TriggerCount("Open"), 1);
}

TEST_F(StoryScreensTest, PagingWrapsBothWaysAndSwitchesTheOldStoryOffAfterItsAnimation) {
    auto& navigation = *screens.Navigation;
    Korvane::Testing::Recorder<std::string> left(navigation.OnLeft());
    Korvane::Testing::Recorder<std::string> right(navigation.OnRight());
    // Story 0 is showing, so going left wraps to story 4. The event carries the tag of the story
    // arrived at and comes before the animation has run.
    navigation.LeftArrow->Click();
    EXPECT_EQ(left.Values(), std::vector<std::string>{"StoryWizardBronze"});
    EXPECT_EQ(navigation.CompleteStoryTag(), "CompleteStoryWizardBronze");
    EXPECT_TRUE(navigation.Stories[0]->ActiveSelf()) << "the old story pages out first";
    Frames(0.45f);
    EXPECT_FALSE(navigation.Stories[0]->ActiveSelf());
    EXPECT_TRUE(navigation.Stories[4]->ActiveSelf());
    EXPECT_EQ(navigation.Animators[4]->TriggerCount("PageIn"), 1);
    EXPECT_EQ(navigation.Animators[0]->TriggerCount("PageOutPrevious"), 1);
    // Right wraps from 4 to 0, and PlayNext moves on to 1, reporting through OnRight just like the
    // arrow. No frames run in between, so the page-out of story 0 is still pending when
    // ReturnToFirst is called, and it must not hide the story returned to.
    navigation.RightArrow->Click();
    navigation.PlayNext->Click();
    EXPECT_EQ(right.Values(), (std::vector<std::string>{"StoryPirateBronze", "StoryKingBronze"}));
    navigation.ReturnToFirst();
    Frames(0.45f);
    EXPECT_EQ(navigation.StoryIndex, 0);
    EXPECT_TRUE(navigation.Stories[0]->ActiveSelf()) << "a page-out still pending does not hide the first story";
    EXPECT_FALSE(navigation.Stories[1]->ActiveSelf());
}

TEST_F(StoryScreensTest, RewardsShowTheirContainersAndTheBadgesAsMedals) {
    auto& rewards = *screens.Rewards;
    rewards.Initialize();
    // Only two kinds are passed. Power-ups missing from the map must end up hidden with the text
    // 0, and the badge must light its own story's medal and no other.
    rewards.ShowReward({{ResourceType::Coins, 200}, {ResourceType::PirateBronzeBadge, 1}});
    EXPECT_TRUE(rewards.Coins.Container->ActiveSelf());
    EXPECT_EQ(rewards.Coins.Amount->GetText(), "200");
    for (const auto* slot : {&rewards.MarkWord, &rewards.DoubleScore, &rewards.SuggestWords, &rewards.TimeFreeze,
                             &rewards.GrantWords}) {
        EXPECT_FALSE(slot->Container->ActiveSelf());
        EXPECT_EQ(slot->Amount->GetText(), "0");
    }
    EXPECT_TRUE(rewards.PirateMedal->ActiveSelf());
    for (const auto& medal : {rewards.KingMedal, rewards.QueenMedal, rewards.NinjaMedal, rewards.WizardMedal})
        EXPECT_FALSE(medal->ActiveSelf());

    screens.Medal->ShowMedal("StoryQueenBronze");
    EXPECT_EQ(screens.Medal->MedalImage->SpriteName(), "queen_medal");
}

TEST_F(StoryScreensTest, TheEndScreenTakesTheLookOfItsStory) {
    auto& end = *screens.QuestEnd;
    end.Initialize();
    struct Case {
        std::string story;
        std::string key;
        std::string picture;
        std::size_t character;  // 5: none
    };
    // The cases run in turn on one screen, so each must clear what the last one set: the third
    // removes the lantern picture, and Classic switches the ninja's character off.
    const Case cases[] = {
        {"StoryKingBronze", "kv3_quest_KingKey", "king_key_on", 1},
        {"StoryNinjaBronze", "kv3_quest_NinjaLantern", "ninja_lantern_on", 3},
        {"StoryNinjaBronze", "kv3_quest_KingKey", "", 3},  // another story's title: no picture
        {"Classic", "kv3_quest_KingKey", "", 5},
    };
    // The order must match the character numbers in the cases. Character 5 equals the size of this
    // array, so the loop expects each character to be off and the colour checks are skipped.
    const std::array<const EndScreen*, 5> looks = {&end.Pirate, &end.King, &end.Queen, &end.Ninja, &end.Wizard};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story + " " + c.key);
        end.UpdateStory(c.story);
        end.PopulateEndQuestScreen(c.key);
        EXPECT_EQ(end.WinImage->SpriteName(), c.picture);
        for (std::size_t i = 0; i < looks.size(); ++i) EXPECT_EQ(looks[i]->Character->ActiveSelf(), i == c.character);
        if (c.character < looks.size()) {
            EXPECT_EQ(end.WinBackground->GetSprite(), looks[c.character]->Background);
            EXPECT_EQ(end.LoseContainer->GetColor(), looks[c.character]->LoseColor);
            EXPECT_EQ(end.WinContainer->GetColor(), looks[c.character]->WinColor);
        }
    }
    // An amount of 0 hides the slot here, unlike on a quest card, where a reward present with 0
    // keeps its container.
    end.MarkWordReward(0);
    end.GrantWordsReward(2);
    EXPECT_FALSE(end.PowerUpRewards[0].Container->ActiveSelf());
    EXPECT_EQ(end.PowerUpRewards[0].Amount->GetText(), "0");
    EXPECT_TRUE(end.PowerUpRewards[4].Container->ActiveSelf());
    EXPECT_EQ(end.PowerUpRewards[4].Amount->GetText(), "2");
}

TEST_F(StoryScreensTest, TheQuestListTakesTheColoursAndBackgroundsOfItsStory) {
    auto& look = *screens.Quests;
    look.Initialize();
    look.Populate("StoryQueenBronze");
    EXPECT_TRUE(look.Queen.Background->ActiveSelf() && look.Queen.TopBarBackground->ActiveSelf());
    EXPECT_FALSE(look.Pirate.Background->ActiveSelf());
    EXPECT_EQ(look.LanguageSelector->SpriteName(), "queen_language_selector");
    EXPECT_EQ(look.CoinsBackground->SpriteName(), "queen_coins_background");
    for (const auto& card : look.QuestCards) EXPECT_EQ(card->CompleteBackground->GetColor(), look.Queen.StoryColor);
}

TEST(StoriesSettingsTest, ABrokenRecordIsAFormatErrorThatNamesTheValue) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> edit;  // null: no record
        const char* named;
    };
    // Each edit breaks one thing, and the last entry is the piece of the message that points to
    // it. Swapping the first two stories keeps the count at five, so only the order can be at
    // fault.
    const Case cases[] = {
        {"no record", nullptr, "no settings record"},
        {"four stories", [](nlohmann::json& r) { r["Stories"].erase(4); }, "\"Stories\" is not five stories"},
        {"stories out of order", [](nlohmann::json& r) { std::swap(r["Stories"][0], r["Stories"][1]); },
         "not in the order of their tags"},
        {"a colour out of range",
         [](nlohmann::json& r) {
             r["LockedColor"] = {2, 0, 0, 1};
         },
         "\"LockedColor\" is not a colour"},
        {"a negative count", [](nlohmann::json& r) { r["QuestCards"] = -1; }, "\"QuestCards\" is not a count"},
        {"a collectable without its sprite",
         [](nlohmann::json& r) { r["Stories"][2]["Collectables"][0].erase("Sprite"); }, "\"Sprite\" is missing"},
        // The quest end screen's places, under its own root wherever it lies.
        {"the win screen's back unplaced",
         [](nlohmann::json& r) { r["Layout"].erase("QuestEnd/WinPanel/BackFromWin"); },
         "does not place \"QuestEnd/WinPanel/BackFromWin\""},
        {"a character without its place", [](nlohmann::json& r) { r["Stories"][0]["Character"] = "pirate_captain"; },
         "does not place \"QuestEnd/LosePanel/pirate_captain\""},
        {"an end screen place of no element",
         [](nlohmann::json& r) {
             // The place itself is well formed; it is refused because no element has that path, so
             // a misspelt name cannot go unnoticed.
             r["Layout"]["QuestEnd/WinPanel/Trophy"] = {{"Size", {1, 1}}};
         },
         "names \"QuestEnd/WinPanel/Trophy\", which is not under QuestEnd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Korvane::Testing::EditedResources resources;
        resources.Change(StoriesSettings::ResourcePath, c.edit);
        try {
            // Loading and building share the try block, so a case passes whichever of them refuses
            // the record. Another exception type fails the test.
            Korvane::Engine::Host host;
            auto root = host.CreateObject("Canvas");
            BuildStoriesScene(*root, StoriesSettings::Load(resources),
                              std::make_shared<Storage::InMemoryPreferences>());
            ADD_FAILURE() << "built";
        } catch (const Storage::ResourceFormatError& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the very start, so this checks
            // the prefix.
            EXPECT_EQ(message.rfind("Settings/Stories: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
    // The unedited settings load, so the failures above come from the edits.
    EXPECT_EQ(StoriesSettings::Load(Korvane::Testing::EditedResources()).QuestPrice, 50);
}

}  // namespace
}  // namespace Korvane::Tallorin::Stories::Delivery
