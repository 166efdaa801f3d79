/*
 * Tests the daily reward section: three cards, a countdown, a ready mark and the sounds around a
 * claim. Pressing a card reports the choice at once, locks the cards and the shop's scrolling, and
 * raises the section's canvas. Populate then plays the reveal, DisableRewards moves the section to
 * waiting, and the claimed signal follows once the delay since the press is over. These steps may
 * arrive in other combinations, such as a claim with no reveal, and the tests check what state the
 * section is left in. Delays advance only with host.RunFrame.
 */
#include "Metagame/Delivery/Presentation/RewardPresenter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Host.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Metagame::Delivery::Presentation {
namespace {

using Engine::Buttons;
using Engine::RewardSelectorView;

// Holds just the latest state, not a history; it starts as not shown, so a true value proves a
// call was made.
class RecordingMarks final : public ClaimRewardMarks {
public:
    void ShowClaimReward() override { shown = true; }
    void HideClaimReward() override { shown = false; }
    bool shown = false;
};

// The reward section as the scene holds it; the reveal's intro lasts one second and its outro half a second, so
// the claim sound comes half a second after a press and the panel goes down three seconds after it.
class RewardPresenterTest : public ::testing::Test {
protected:
    RewardPresenterTest() {
        auto root = host.CreateObject("RewardSelector");
        view = root->AddComponent<RewardSelectorView>();
        view->Timer = root->CreateChild("Timer")->AddComponent<Engine::RewardTimer>();
        for (auto* text : {&view->Timer->Hours, &view->Timer->Minutes, &view->Timer->Seconds}) {
            *text = view->Timer->Object().CreateChild("Digits")->AddComponent<Ui::Text>();
        }
        view->Ready = root->CreateChild("Ready");
        view->RewardCanvas = root->AddComponent<Ui::Canvas>();
        // The scroll belongs to a separate shop object, since a claim has to stop the surrounding
        // list from moving, not something inside the section.
        view->Scroll = host.CreateObject("ShopScroll")->AddComponent<Ui::ScrollRect>();
        // The presenter derives its delays from these two lengths. Changing either one shifts
        // every frame time used in the tests below.
        view->ClipIntro = std::make_shared<Ui::AnimationClip>("Intro", 1.0f);
        view->ClipOutro = std::make_shared<Ui::AnimationClip>("Outro", 0.5f);
        // Each kind gets a different sprite name, so a card's icon tells which reward it was
        // given.
        view->markWord = {"reward_mark_word"};
        view->doubleScore = {"reward_double_score"};
        view->suggestWords = {"reward_suggest_words"};
        view->timeFreeze = {"reward_time_freeze"};
        view->grantWords = {"reward_grant_words"};
        view->coins = {"reward_coins"};
        view->notificationIcon = root->CreateChild("Badge")->AddComponent<Ui::Image>();
        for (auto& card : view->RewardItems) {
            auto object = root->CreateChild("Card");
            card = object->AddComponent<Engine::RewardItem>();
            card->Reward = object->CreateChild("Reward");
            card->Icon = object->CreateChild("Icon")->AddComponent<Ui::Image>();
            card->Amount = object->CreateChild("Amount")->AddComponent<Ui::Text>();
            card->Button = object->AddComponent<Ui::Button>();
            card->Animator = object->AddComponent<Ui::Animator>();
        }
        sounds = host.CreateObject("Sounds")->AddComponent<Shell::Audio::SFXManager>();
        // Only the two sounds checked here get a source, each with a short clip so that a start
        // can be counted.
        for (auto* source : {&sounds->StandardButton, &sounds->ClaimReward}) {
            *source = sounds->Object().AddComponent<Audio::AudioSource>();
            (*source)->SetClip(std::make_shared<Audio::AudioClip>("sound", 0.1f));
        }
        presenter = std::make_unique<RewardPresenter>(view, marks, sounds);
        selected.Attach(presenter->OnDailyRewardSelected());
        claimed.Attach(presenter->OnDailyRewardClaimed());
    }

    // The enum's value is the card's index in RewardItems, so the order of Buttons has to match
    // the order of the cards.
    const Engine::RewardItem& Card(Buttons button) const { return *view->RewardItems[static_cast<int>(button)]; }
    // False as soon as one card is off. It cannot prove that all are off, which is why the
    // claiming step checks each card by itself.
    bool CardsLive() const {
        for (const auto& card : view->RewardItems) {
            if (!card->Button->Interactable()) return false;
        }
        return true;
    }
    // Both parts matter: the sorting order of 2 is only accepted as raised while the canvas
    // overrides its parent's sorting.
    bool Raised() const { return view->RewardCanvas->OverrideSorting() && view->RewardCanvas->SortingOrder() == 2; }
    bool Scrolls() const { return view->Scroll->Vertical(); }
    bool TimerShown() const { return view->Timer->Object().ActiveInHierarchy(); }
    void Press(Buttons button) { view->RewardItems[static_cast<int>(button)]->Button->Click(); }

    // The recorders come last so that they are destroyed before the presenter they listen to, and
    // the host comes first so that it outlives the scene.
    Korvane::Engine::Host host;
    std::shared_ptr<RewardSelectorView> view;
    std::shared_ptr<RecordingMarks> marks = std::make_shared<RecordingMarks>();
    std::shared_ptr<Shell::Audio::SFXManager> sounds;
    std::unique_ptr<RewardPresenter> presenter;
    Korvane::Testing::Recorder<Buttons> selected;
    Korvane::Testing::Recorder<Rx::Unit> claimed;
};

TEST_F(RewardPresenterTest, TheDelaysComeFromTheRevealsClips) {
    EXPECT_FLOAT_EQ(presenter->RewardDelayTimeSpan(), 3.0f);
    EXPECT_FLOAT_EQ(presenter->RewardIntroDelayTimeSpan(), 0.5f);
}

TEST_F(RewardPresenterTest, EachStateShowsWhatItShould) {
    presenter->EnableRewards();
    SCOPED_TRACE("ready");
    EXPECT_TRUE(CardsLive());
    EXPECT_TRUE(view->Ready->ActiveInHierarchy());
    EXPECT_TRUE(view->notificationIcon->Enabled());
    EXPECT_TRUE(marks->shown);
    EXPECT_FALSE(TimerShown());

    Press(Buttons::Middle);
    {
        SCOPED_TRACE("claiming");
        // Checked before any frame runs, so the choice, the button sound and the locks must take
        // effect within the press itself.
        EXPECT_EQ(selected.Values(), (std::vector<Buttons>{Buttons::Middle}));
        EXPECT_EQ(sounds->StandardButton->Starts(), 1);
        for (const auto& card : view->RewardItems) EXPECT_FALSE(card->Button->Interactable());
        EXPECT_FALSE(Scrolls());
        EXPECT_TRUE(Raised());
        host.RunFrame(0.5f);
        EXPECT_EQ(sounds->ClaimReward->Starts(), 1);
    }
    // The granted reward comes first in the list, followed by the two that were not granted.
    presenter->Populate({{"coins", 50}, {"mark word", 2}, {"time freeze", 1}}, Buttons::Middle);
    {
        SCOPED_TRACE("revealed");
        EXPECT_EQ(Card(Buttons::Middle).Animator->TriggerHistory().back(), "SelectedReward");
        EXPECT_EQ(Card(Buttons::Left).Animator->TriggerHistory().back(), "NotSelectedReward");
        EXPECT_EQ(Card(Buttons::Right).Animator->TriggerHistory().back(), "NotSelectedReward");
    }
    presenter->DisableRewards();
    {
        SCOPED_TRACE("waiting");
        EXPECT_FALSE(view->Ready->ActiveInHierarchy());
        EXPECT_FALSE(view->notificationIcon->Enabled());
        EXPECT_FALSE(marks->shown);
        // The panel goes down three seconds after the press; the reveal plays on for the whole delay after the
        // next time arrived before the countdown shows.
        host.RunFrame(2.25f);
        // The frames add up to 0.5 + 2.25 = 2.75 seconds since the press, a quarter of a second
        // short of the claim signal.
        EXPECT_TRUE(claimed.Values().empty());
        host.RunFrame(0.25f);
        EXPECT_EQ(claimed.Values().size(), 1u);
        EXPECT_TRUE(Raised());
        EXPECT_FALSE(TimerShown());
        // DisableRewards was called 0.5 seconds after the press, so its own three seconds end at
        // 3.5, which this frame reaches. Until then the section stays raised over the finished
        // claim.
        host.RunFrame(0.5f);
        EXPECT_FALSE(Raised());
        EXPECT_TRUE(Scrolls());
        EXPECT_TRUE(TimerShown());
        for (const auto& card : view->RewardItems) {
            EXPECT_EQ(card->Animator->TriggerHistory().back(), "Reset");
            // The animators are switched off only after the reset trigger, once the reveal is
            // over.
            EXPECT_FALSE(card->Animator->Enabled());
        }
    }
}

TEST_F(RewardPresenterTest, TheCardsShowTheGrantedRewardAndTheTwoNotGranted) {
    // The rewards that were not granted fill the remaining cards from left to right. With Right
    // selected, Left shows the mark word x2 and Middle the time freeze x1.
    struct Case {
        Buttons selected;
        Buttons first;
        Buttons second;
    };
    const Case cases[] = {{Buttons::Left, Buttons::Middle, Buttons::Right},
                          {Buttons::Middle, Buttons::Left, Buttons::Right},
                          {Buttons::Right, Buttons::Left, Buttons::Middle}};
    // The same cards are filled three times, so each Populate must overwrite the amounts and icons
    // of the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.selected));
        presenter->Populate({{"coins", 50}, {"mark word", 2}, {"time freeze", 1}}, c.selected);
        EXPECT_EQ(Card(c.selected).Amount->GetText(), "x50");
        EXPECT_EQ(Card(c.selected).Icon->GetSprite().name, "reward_coins");
        EXPECT_EQ(Card(c.first).Amount->GetText(), "x2");
        EXPECT_EQ(Card(c.first).Icon->GetSprite().name, "reward_mark_word");
        EXPECT_EQ(Card(c.second).Amount->GetText(), "x1");
        EXPECT_EQ(Card(c.second).Icon->GetSprite().name, "reward_time_freeze");
    }
}

TEST_F(RewardPresenterTest, EveryRewardKindHasItsSpriteAndAnythingElseShowsCoins) {
    // "gems" is no known kind and falls back to the coins sprite instead of failing.
    const std::pair<const char*, const char*> cases[] = {
        {"mark word", "reward_mark_word"},         {"double score", "reward_double_score"},
        {"suggest words", "reward_suggest_words"}, {"time freeze", "reward_time_freeze"},
        {"grant words", "reward_grant_words"},     {"coins", "reward_coins"},
        {"gems", "reward_coins"},
    };
    for (const auto& [resource, sprite] : cases) {
        SCOPED_TRACE(resource);
        presenter->Populate({{resource, 1}, {resource, 1}, {resource, 1}}, Buttons::Left);
        EXPECT_EQ(Card(Buttons::Left).Icon->GetSprite().name, sprite);
    }
}

TEST_F(RewardPresenterTest, TheTimerShowsWholeHoursMinutesAndSecondsOfTwoDigits) {
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    struct Case {
        Domain::Services::TimeSpan span;
        const char* hours;
        const char* minutes;
        const char* seconds;
    };
    // Hours do not roll over into days, so 26 stays "26" and 100 takes three digits; two digits
    // are a minimum, not a limit. Fractions are cut off, not rounded: 59.9 seconds read "59"
    // rather than carrying into the next minute.
    const Case cases[] = {
        {minutes(5) + seconds(9), "00", "05", "09"},
        {hours(26), "26", "00", "00"},
        {hours(23) + minutes(59) + seconds(59) + std::chrono::milliseconds(900), "23", "59", "59"},
        {hours(100), "100", "00", "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        presenter->UpdateTimerReward(c.span);
        EXPECT_EQ(view->Timer->Hours->GetText(), c.hours);
        EXPECT_EQ(view->Timer->Minutes->GetText(), c.minutes);
        EXPECT_EQ(view->Timer->Seconds->GetText(), c.seconds);
    }
}

TEST_F(RewardPresenterTest, WaitingWithoutAClaimLowersTheSectionAtOnceAndLeavesTheCardsLive) {
    presenter->EnableRewards();
    presenter->DisableRewards();
    // No time needs to pass, but the change is only checked after a frame, so "at once" means
    // without the reveal's delay.
    host.RunFrame(0.0f);
    EXPECT_TRUE(TimerShown());
    EXPECT_TRUE(Scrolls());
    EXPECT_FALSE(Raised());
    EXPECT_TRUE(CardsLive());
}

TEST_F(RewardPresenterTest, AClaimWithoutARewardGivesTheSectionBackWhenThePanelGoesDown) {
    presenter->EnableRewards();
    Press(Buttons::Right);
    // No reveal comes: the backend answered 601 or failed.
    host.RunFrame(3.0f);
    EXPECT_EQ(claimed.Values().size(), 1u);
    EXPECT_FALSE(Raised());
    EXPECT_TRUE(Scrolls());
    EXPECT_TRUE(CardsLive());
    // A second press proves that the cards really respond again, beyond looking enabled.
    Press(Buttons::Left);
    EXPECT_EQ(selected.Values(), (std::vector<Buttons>{Buttons::Right, Buttons::Left}));
}

// The counterpart of the test above: there the section was ready when the claim came back empty
// and the cards went live again; here it was already waiting, so scrolling returns but the cards
// stay off.
TEST_F(RewardPresenterTest, AClaimWithoutARewardWhileWaitingLeavesTheCardsOff) {
    presenter->DisableRewards();
    host.RunFrame(0.0f);
    Press(Buttons::Left);
    host.RunFrame(3.0f);
    EXPECT_FALSE(Raised());
    EXPECT_TRUE(Scrolls());
    EXPECT_FALSE(view->RewardItems[0]->Button->Interactable());
}

TEST_F(RewardPresenterTest, ThePresenterOfTheNextSetUpIsTheOnlyOneThatHearsTheCards) {
    // The recorders let go of the old presenter's streams before that presenter is replaced.
    selected.Dispose();
    claimed.Dispose();
    // The new presenter is built before the old one is destroyed, so for a moment both hold the
    // same view. Destroying the old one must remove its own listeners without taking away the new
    // one's.
    presenter = std::make_unique<RewardPresenter>(view, marks, sounds);
    Korvane::Testing::Recorder<Buttons> fresh(presenter->OnDailyRewardSelected());
    Press(Buttons::Left);
    host.RunFrame(0.5f);
    EXPECT_EQ(fresh.Values().size(), 1u);
    // A count of 2 here would mean that the replaced presenter still reacts to the cards.
    EXPECT_EQ(sounds->StandardButton->Starts(), 1);
    EXPECT_EQ(sounds->ClaimReward->Starts(), 1);
}

TEST_F(RewardPresenterTest, TheDashboardsReadySignalResetsTheCards) {
    presenter->ResetAnimations();
    for (const auto& card : view->RewardItems) {
        // The whole history is compared, so the reset must be triggered exactly once per card. The
        // animators stay enabled, unlike after a finished reveal.
        EXPECT_EQ(card->Animator->TriggerHistory(), (std::vector<std::string>{"Reset"}));
        EXPECT_TRUE(card->Animator->Enabled());
    }
}

TEST_F(RewardPresenterTest, ACardHidesItsRevealWhenItIsEnabled) {
    auto& card = *view->RewardItems[0];
    // The reveal is turned on first; otherwise the final check would hold even if enabling the
    // card did nothing.
    card.Reward->SetActive(true);
    // Going off and on again is what makes the card go through being enabled.
    card.Object().SetActive(false);
    card.Object().SetActive(true);
    EXPECT_FALSE(card.Reward->ActiveInHierarchy());
}

}  // namespace
}  // namespace Korvane::Tallorin::Metagame::Delivery::Presentation
