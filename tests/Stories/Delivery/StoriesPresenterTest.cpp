/*
 * Drives the stories screens through a presenter whose ads, popups, metrics and back key are
 * recorded or triggered by the test. Tests fill the list with Populate, click through the views,
 * and compare what the presenter emits with what the services logged. A story pushed into
 * StoryCompleted is remembered: leaving the end screen of that story's last quest then leads to
 * the story and its popup instead of the list. ForgetCompletedStory drops that memory.
 */
#include <gtest/gtest.h>

#include "Stories/Delivery/Presentation/StoriesPresenter.h"
#include "Stories/StoriesFixture.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Stories::Delivery::Presentation {
namespace {

using Dtos::Quest;
using Dtos::QuestStatus;
using Korvane::Testing::Recorder;
using Testing::StoryQuest;

class StoriesPresenterTest : public ::testing::Test, public Testing::StoriesScreensFixture {
protected:
    StoriesPresenterTest() {
        presenter = std::make_unique<StoriesPresenter>(screens, services);
        // As navigation and the stories context listen.
        showQuests.Attach(presenter->OnShowQuests());
        // Runs one frame of zero length and then stops the home music, so a later IsPlaying check
        // shows that the presenter started it again.
        host.RunFrame(0.0f);
        audio.Music->Home->Stop();
    }
    StoriesView& View() { return *screens.Stories; }
    // Three quests with ids Pirate1 to Pirate3, the first two claimed. The status of the third
    // decides whether the list counts as finished.
    std::vector<Quest> PirateList(QuestStatus last = QuestStatus::Active) {
        return {StoryQuest("Pirate", 1, "PirateHook", QuestStatus::Claimed, true),
                StoryQuest("Pirate", 2, "PirateHat", QuestStatus::Claimed, true),
                StoryQuest("Pirate", 3, "PirateJacket", last, true)};
    }
    // The list on screen, its last quest played and its end screen open.
    void PlayLast() {
        presenter->Populate(PirateList(), 50);
        presenter->Present();
        View().ShowQuests->Click();
        View().QuestViews[2]->PlayQuest->Click();
        screens.QuestEnd->ShowWin();
    }

    std::unique_ptr<StoriesPresenter> presenter;
    Recorder<Rx::Unit> showQuests;
};

TEST_F(StoriesPresenterTest, TheBackKeyGoesBackPerScreenAndOnlyClosesAnOpenPopup) {
    Recorder<Rx::Unit> home(presenter->OnBackToHome());
    presenter->Populate(PirateList(), 50);
    presenter->Present();
    View().ShowQuests->Click();
    ASSERT_EQ(presenter->Screen(), StoriesPresenter::StoriesScreen::Quests);
    EXPECT_TRUE(View().QuestsPanel->ActiveSelf());

    // The four presses in this test meet four states: the list leads to the selector, an open
    // popup takes the press for itself, the selector leads home, and a hidden view ignores it.
    back->presses.OnNext({});
    EXPECT_EQ(presenter->Screen(), StoriesPresenter::StoriesScreen::Selector);
    EXPECT_FALSE(View().QuestsPanel->ActiveSelf());
    EXPECT_TRUE(home.Values().empty());

    popups->PresentPopup(screens.RewardsPopup);
    back->presses.OnNext({});
    EXPECT_TRUE(home.Values().empty()) << "the press was the popup's";
    EXPECT_EQ(popups->hidden, 1);

    back->presses.OnNext({});
    EXPECT_EQ(home.Values().size(), 1u);

    // Home stays at one after this, since a hidden stories view must not answer presses meant for
    // another screen.
    presenter->Hide();
    back->presses.OnNext({});
    EXPECT_EQ(home.Values().size(), 1u) << "the stories view is not on screen";
}

TEST_F(StoriesPresenterTest, EachSelectedQuestTakesOneBoardLanguageTheChoosersCurrentOne) {
    Recorder<std::string> languages(presenter->OnLanguageSelected());
    Recorder<Quest> selected(presenter->OnQuestSelected());
    presenter->Populate({StoryQuest("Pirate", 1, "PirateHook", QuestStatus::Active, true),
                         StoryQuest("Pirate", 2, "PirateHat", QuestStatus::Active, true)},
                        50);
    presenter->Present();
    View().ShowQuests->Click();
    // The chooser offers its current language on subscription, but the presenter lets one value
    // through per selected quest, here the fixture's ES.
    View().QuestViews[0]->PlayQuest->Click();
    EXPECT_EQ(languages.Values(), std::vector<std::string>{"ES"});
    ASSERT_EQ(selected.Values().size(), 1u);
    EXPECT_EQ(selected.Values()[0].Id, "Pirate1");

    auto& chooser = *screens.LanguageSelector;
    chooser.LanguageButtons[0].button->Click();  // "EN"
    EXPECT_EQ(languages.Values().size(), 1u) << "a choice on the list waits for the next quest";
    EXPECT_EQ(preferences->GetString("BoardLanguage"), "EN");
    EXPECT_EQ(chooser.headerText->GetText(), "EN");
    View().QuestViews[1]->PlayQuest->Click();
    EXPECT_EQ(languages.Values(), (std::vector<std::string>{"ES", "EN"}));
    // One interstitial is loaded per selected quest, so that it can be shown when the quest is
    // left; changing the language loads none.
    EXPECT_EQ(ads->Count("LoadInterstitial interstitial_story"), 2);
    EXPECT_EQ(metrics->Count("gmp_quest_start"), 2);
}

TEST_F(StoriesPresenterTest, ABuyClickShowsTheBusyOverlayAndEmitsTheQuestIdOnlyForListedQuests) {
    Recorder<std::string> bought(presenter->OnBuyQuest());
    auto quests = PirateList();
    // Turns the third quest into one that is affordable but not yet bought, so that its buy button
    // can be used.
    quests[2].IsBought = false;
    quests[2].CanBeBought = true;
    quests.resize(3);
    presenter->Populate(quests, 50);
    View().ShowQuestsPanel();
    View().QuestViews[2]->BuyQuest->Click();
    EXPECT_EQ(bought.Values(), std::vector<std::string>{"Pirate3"});
    EXPECT_TRUE(busy->shown);
    EXPECT_EQ(metrics->Count("nav_quest_unlock"), 1);

    // The list has three quests, so the view at index 4 has none behind it. The view, its panel
    // and its button are forced active to let the click through, and still no id may be emitted.
    auto& beyond = *View().QuestViews[4];
    beyond.Object().SetActive(true);
    SetActive(beyond.ButtonsPanel, true);
    SetActive(beyond.BuyQuest->ObjectPtr(), true);
    beyond.BuyQuest->SetInteractable(true);
    beyond.BuyQuest->Click();
    EXPECT_EQ(bought.Values().size(), 1u);
}

TEST_F(StoriesPresenterTest, LeavingTheLastQuestTakesTheCompletionPathWithoutAdsAtOnce) {
    Recorder<Rx::Unit> toStory(presenter->OnBackToStory());
    Recorder<Rx::Unit> toQuests(presenter->OnBackToQuests());
    // Without ads there is no closing event to wait for, so the popup must be current right after
    // the back click.
    adsDisabler->adsFree = true;
    PlayLast();
    presenter->StoryCompleted().OnNext("StoryPirateBronze");
    screens.QuestEnd->BackFromWin->Click();
    EXPECT_EQ(toStory.Values().size(), 1u);
    EXPECT_TRUE(toQuests.Values().empty());
    EXPECT_EQ(popups->current, screens.CompletePopups.at("StoryPirateBronze"));
    EXPECT_TRUE(audio.Music->Home->IsPlaying());
    // The show call is made even for an ads-free player; only the waiting for its end falls away.
    EXPECT_EQ(ads->Count("ShowInterstitial interstitial_story"), 1);

    // Accepting the popup brings the selector's particles back.
    effects->calls.clear();
    screens.CompletePopups.at("StoryPirateBronze")->Great->Click();
    EXPECT_EQ(effects->calls, std::vector<std::string>{"Show"});
    EXPECT_EQ(popups->current, nullptr);

    // The same story's list still on screen: its next end screen takes the completion path again.
    screens.QuestEnd->ShowLose();
    screens.QuestEnd->BackFromLose->Click();
    EXPECT_EQ(toStory.Values().size(), 2u);
    EXPECT_TRUE(toQuests.Values().empty());
}

TEST_F(StoriesPresenterTest, WithAdsTheCompletionPopupWaitsForTheInterstitialToCloseOrFailOnce) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed" : "closed");
        // The first round leaves the completion popup open. Without this reset the null check in
        // the second round would fail.
        popups->current.reset();
        PlayLast();
        presenter->StoryCompleted().OnNext("StoryPirateBronze");
        screens.QuestEnd->BackFromWin->Click();
        // The end screen has been left, but the popup is held back until the interstitial reports
        // that it closed or failed.
        EXPECT_EQ(popups->current, nullptr);
        (fails ? ads->storyInterstitialFailed : ads->storyInterstitialClosed).OnNext({});
        EXPECT_EQ(popups->current, screens.CompletePopups.at("StoryPirateBronze"));
        // The counter runs on over both rounds, so it is compared with its value here. A further
        // closed event must not present the popup a second time.
        const int presented = popups->presented;
        ads->storyInterstitialClosed.OnNext({});
        EXPECT_EQ(popups->presented, presented);
    }
}

TEST_F(StoriesPresenterTest, LeavingAnyOtherQuestReturnsToTheListWithTheHomeMusic) {
    Recorder<Rx::Unit> toStory(presenter->OnBackToStory());
    Recorder<Rx::Unit> toQuests(presenter->OnBackToQuests());
    // The completed story is King while the list on screen is Pirate, so even the last Pirate
    // quest takes the normal way back to the list.
    presenter->StoryCompleted().OnNext("StoryKingBronze");  // another story's
    PlayLast();
    screens.QuestEnd->BackFromWin->Click();
    EXPECT_TRUE(toStory.Values().empty());
    EXPECT_EQ(toQuests.Values().size(), 1u);
    EXPECT_TRUE(audio.Music->Home->IsPlaying());
    EXPECT_EQ(popups->presented, 0);
}

TEST_F(StoriesPresenterTest, TheBackKeyOnTheEndScreenLeavesItAsItsBackButtonDoes) {
    struct Case {
        std::string name;
        bool win;
        bool storyCompleted;
        std::size_t toQuests, toStory;
    };
    const Case cases[] = {
        {"won", true, false, 1, 0},
        {"lost", false, false, 1, 0},
        {"the story's last quest won", true, true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New recorders for each row start at zero, so the expected counts are those of one press.
        Recorder<Rx::Unit> toStory(presenter->OnBackToStory());
        Recorder<Rx::Unit> toQuests(presenter->OnBackToQuests());
        PlayLast();
        presenter->Hide();  // as the route to the quest game does
        // PlayLast has left a win screen open. It is reset so that the row's own result, won or
        // lost, is what the back key finds.
        screens.QuestEnd->Reset();
        c.win ? screens.QuestEnd->ShowWin() : screens.QuestEnd->ShowLose();
        if (c.storyCompleted) presenter->StoryCompleted().OnNext("StoryPirateBronze");
        back->presses.OnNext({});
        EXPECT_EQ(toQuests.Values().size(), c.toQuests);
        EXPECT_EQ(toStory.Values().size(), c.toStory);
        EXPECT_EQ(ads->Count("ShowInterstitial interstitial_story"), 1);
        // The log and the remembered story would otherwise carry over: the next row would count
        // two interstitials, and the checks after the loop would start with a completed story.
        ads->calls.clear();
        presenter->ForgetCompletedStory();
    }

    Recorder<Rx::Unit> toQuests(presenter->OnBackToQuests());
    screens.QuestEnd->ShowWin();
    // With a popup above the end screen the press goes to the popup, and the end screen stays.
    popups->PresentPopup(screens.RewardsPopup);
    back->presses.OnNext({});
    EXPECT_TRUE(toQuests.Values().empty()) << "the press was the popup's";
    screens.QuestEnd->Reset();
    back->presses.OnNext({});
    EXPECT_TRUE(toQuests.Values().empty()) << "no end screen shown";
}

TEST_F(StoriesPresenterTest, AStoryCompletedBeforeANewPlayerIsSetUpIsForgotten) {
    Recorder<Rx::Unit> toStory(presenter->OnBackToStory());
    Recorder<Rx::Unit> toQuests(presenter->OnBackToQuests());
    // Without ads a completion popup would appear at once, so the zero below means it was dropped
    // and is not merely waiting for an interstitial.
    adsDisabler->adsFree = true;
    presenter->StoryCompleted().OnNext("StoryPirateBronze");
    // Called before the quest is played, so the end screen of the same story finds nothing
    // remembered and returns to the list.
    presenter->ForgetCompletedStory();
    PlayLast();
    screens.QuestEnd->BackFromWin->Click();
    EXPECT_TRUE(toStory.Values().empty());
    EXPECT_EQ(toQuests.Values().size(), 1u);
    EXPECT_EQ(popups->presented, 0) << "no completion popup of the story another player completed";
}

TEST_F(StoriesPresenterTest, AFinishedListOpensTheChestOnTheNextPresent) {
    Recorder<Rx::Unit> ready(presenter->OnReady());
    // Two claimed quests and a completed one make a finished list, so a reward not yet claimed
    // does not hold the chest back. Ready is emitted by Populate, before anything is presented.
    presenter->Populate(PirateList(QuestStatus::Completed), 50);
    EXPECT_EQ(ready.Values().size(), 1u);
    // Clears triggers fired while populating, so the one Open counted below belongs to Present.
    View().ChestAnimator->ClearHistory();
    presenter->Present();
    EXPECT_EQ(View().ChestAnimator->TriggerCount("Open"), 1);
    EXPECT_EQ(screens.CompletePopups.at("StoryPirateBronze")->SelectedController(), "PirateCompleteStory");
    EXPECT_EQ(metrics->Count("nav_story"), 1);
}

}  // namespace
}  // namespace Korvane::Tallorin::Stories::Delivery::Presentation
