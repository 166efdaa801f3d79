/*
 * Runs the missions popup's presenter over real engine objects and recording fakes, then reads
 * back what the cards, timers, sounds and busy overlay hold. The fixture builds an inactive scene
 * of three cards and hands the view, popup service, sounds and error stream to the presenter.
 * Tests feed it mission lists through Populate, clicks through the buttons, times through
 * UpdateTimer and failures through errorBus. Populate works before Present, so the drawing tests
 * never open the popup, while the claim and closing tests call Present first.
 */
#include "Dashboard/Delivery/Presentation/MissionsPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Host.h"
#include "Support/Recorder.h"
#include "Support/RecordingBusyOverlay.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {
namespace {

using namespace std::chrono_literals;
using Engine::MissionCardView;
using Engine::ResourceType;
using Korvane::Engine::GameObject;
using Missions::MissionToClaim;
using Stories::Dtos::MissionData;

using Tallorin::Testing::RecordingBusyOverlay;

// Progress defaults to 0 of 3, and Rewards keeps its own default, so a test about rewards fills it
// in afterwards. The title matters beyond its text, since the cards are filled in title order.
MissionData Mission(std::string id, std::string title, std::string status, int progress = 0, int quantity = 3) {
    return {.Id = std::move(id),
            .Title = std::move(title),
            .Description = "description",
            .Progress = progress,
            .Quantity = quantity,
            .Status = std::move(status)};
}

// The missions popup as a scene holds it: three cards, each with its timer, over the popup service.
class MissionsPresenterTest : public ::testing::Test {
protected:
    // The view must exist before the first call of Card, which appends to view->MissionsTimer, and
    // the presenter comes last because it takes the finished view and sounds. Members with
    // initializers, such as host and busy, are ready before this body runs.
    MissionsPresenterTest() {
        auto root = host.CreateObject("Missions");
        view = root->AddComponent<Engine::MissionsView>();
        view->Back = root->CreateChild("Back")->AddComponent<Ui::Button>();
        view->BackgroundInput = root->CreateChild("Background")->AddComponent<Ui::Button>();
        view->Animator = root->AddComponent<Ui::Animator>();
        auto cards = root->CreateChild("Cards");
        view->CardsLayout = cards->AddComponent<Ui::VerticalLayoutGroup>();
        view->BusyScreen = busy;
        for (int i = 0; i < 3; ++i) view->MissionCards.push_back(Card(*cards, "Card" + std::to_string(i)));
        // Starts hidden, so that an active root in the closing test is the work of Present.
        root->SetActive(false);
        sounds = host.CreateObject("Sounds")->AddComponent<Shell::Audio::SFXManager>();
        // Two separate sources let a test count the starts of the standard sound and of the back
        // sound apart.
        sounds->StandardButton = sounds->Object().AddComponent<Audio::AudioSource>();
        sounds->StandardButton->SetClip(std::make_shared<Audio::AudioClip>("standard_button", 1.0f));
        sounds->BackButton = sounds->Object().AddComponent<Audio::AudioSource>();
        sounds->BackButton->SetClip(std::make_shared<Audio::AudioClip>("back_button", 1.0f));
        presenter = std::make_unique<MissionsPresenter>(view, popups, sounds, errorBus.AsObservable());
    }

    // Builds one card under the parent, with each switchable part on a child object of its own so
    // that it can be shown or hidden alone. The card is returned for the caller to store, but its
    // timer is appended to view->MissionsTimer here, which keeps both lists in the same order.
    std::shared_ptr<MissionCardView> Card(GameObject& parent, const std::string& name) {
        auto object = parent.CreateChild(name);
        auto card = object->AddComponent<MissionCardView>();
        const auto text = [&](const char* child) { return object->CreateChild(child)->AddComponent<Ui::Text>(); };
        card->Card = object->AddComponent<Ui::Image>();
        card->Title = text("Title");
        card->Description = text("Description");
        card->Claim = object->CreateChild("Claim")->AddComponent<Ui::Button>();
        card->Claimed = object->CreateChild("Claimed");
        card->NextAvailableMissionTimer = object->CreateChild("Timer");
        auto timer = card->NextAvailableMissionTimer->AddComponent<Engine::MissionTimer>();
        // Walks over the addresses of the text slots, so that assigning through the pointer fills
        // the timer's own members.
        for (auto* part : {&timer->Hours, &timer->Minutes, &timer->Seconds}) {
            *part = card->NextAvailableMissionTimer->CreateChild("Part")->AddComponent<Ui::Text>();
        }
        view->MissionsTimer.push_back(timer);
        card->ProgressBarContainer = object->CreateChild("ProgressBar");
        card->Progress = card->ProgressBarContainer->CreateChild("Progress")->AddComponent<Ui::Text>();
        card->ProgressBar = card->ProgressBarContainer->CreateChild("Fill")->AddComponent<Ui::Image>();
        card->PowerupsContainer = object->CreateChild("Powerups");
        // All six reward slots get a container and an amount, since RewardOf is later asked for
        // each kind in turn.
        for (auto* reward : {&card->MarkWord, &card->DoubleScore, &card->SuggestWords, &card->TimeFreeze,
                             &card->GrantWords, &card->Coins}) {
            reward->Container = card->PowerupsContainer->CreateChild("Reward");
            reward->Amount = reward->Container->CreateChild("Amount")->AddComponent<Ui::Text>();
        }
        return card;
    }

    // Reads the object's own flag and not that of its parents. A part of a card can therefore
    // count as active while the popup's root is still inactive, as it is in every test that does
    // not call Present.
    static bool Active(const std::shared_ptr<GameObject>& object) { return object->ActiveSelf(); }
    static bool Active(const std::shared_ptr<Ui::Text>& text) { return text->ObjectPtr()->ActiveSelf(); }
    static bool Active(const std::shared_ptr<Ui::Button>& button) { return button->ObjectPtr()->ActiveSelf(); }
    // Whether the card shows the countdown in place of its mission.
    static bool InClaimedState(const MissionCardView& card) {
        // Checks the colour and all seven switchable parts, so a card that kept even one piece of
        // its mission visible, say the progress bar, does not pass as claimed.
        return card.Card->GetColor() == card.Blue && Active(card.NextAvailableMissionTimer) && !Active(card.Title) &&
               !Active(card.Description) && !Active(card.Claim) && !Active(card.Claimed) &&
               !Active(card.PowerupsContainer) && !Active(card.ProgressBarContainer);
    }
    // Uses at(), so a wrong index throws and fails the test instead of reading past the vector.
    const MissionCardView& CardAt(std::size_t i) const { return *view->MissionCards.at(i); }

    // Declared first and therefore destroyed last, after the presenter and the pointers into its
    // scene.
    Korvane::Engine::Host host;
    std::shared_ptr<Engine::MissionsView> view;
    std::shared_ptr<RecordingBusyOverlay> busy = std::make_shared<RecordingBusyOverlay>();
    std::shared_ptr<Shell::Audio::SFXManager> sounds;
    std::shared_ptr<Tallorin::Testing::FakePopupPresenter> popups =
        std::make_shared<Tallorin::Testing::FakePopupPresenter>();
    Rx::Subject<std::exception_ptr> errorBus;
    // Declared last, so it is destroyed first, while the view, the popup service and errorBus it
    // was given still exist.
    std::unique_ptr<MissionsPresenter> presenter;
};

// The missions arrive as b, a, c and must land on the cards as a, b, c. The two completed ones
// then sit on cards 0 and 1, which is why the claim is expected for i < 2.
TEST_F(MissionsPresenterTest, CardsFollowTheTitleIdsAndOnlyCompletedOnesOfferTheClaim) {
    presenter->Populate({Mission("2", "b", "COMPLETED"), Mission("1", "a", "COMPLETED"), Mission("3", "c", "ACTIVE")});
    const char* titles[] = {"a", "b", "c"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CardAt(i).Title->GetText(), titles[i]);
        EXPECT_EQ(Active(CardAt(i).Claim), i < 2);
    }
}

// The same card is redrawn for each row, so every status must also undo what the previous one
// left. EXPIRED after CLAIMED, for example, has to hide the timer and bring back the texts, the
// rewards and the progress bar.
TEST_F(MissionsPresenterTest, EachStatusDrawsItsOwnCard) {
    struct Case {
        const char* status;
        bool cream, texts, claim, claimed, progress, timer, powerups;
    };
    const Case cases[] = {
        {"ACTIVE", true, true, false, false, true, false, true},
        {"COMPLETED", true, true, true, true, false, false, true},
        {"CLAIMED", false, false, false, false, false, true, false},
        {"EXPIRED", true, true, false, false, true, false, true},  // any other status is drawn as active
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        presenter->Populate({Mission("1", "a", c.status, 1, 3)});
        const auto& card = CardAt(0);
        EXPECT_EQ(card.Card->GetColor(), c.cream ? card.Cream : card.Blue);
        EXPECT_EQ(Active(card.Title), c.texts);
        EXPECT_EQ(Active(card.Description), c.texts);
        EXPECT_EQ(Active(card.Claim), c.claim);
        EXPECT_EQ(card.Claim->Interactable(), c.claim);
        EXPECT_EQ(Active(card.Claimed), c.claimed);
        EXPECT_EQ(Active(card.ProgressBarContainer), c.progress);
        EXPECT_EQ(Active(card.NextAvailableMissionTimer), c.timer);
        EXPECT_EQ(Active(card.PowerupsContainer), c.powerups);
        // Expected for every status, including those that hide the progress bar: the text and the
        // fill are written whether or not their container shows. One of three gives "1/3" and a
        // fill of 0.333.
        EXPECT_EQ(card.Progress->GetText(), "1/3");
        EXPECT_FLOAT_EQ(card.ProgressBar->FillAmount(), 1.0f / 3.0f);
    }
    // Channels are eight-bit values over 255, so the red of Cream is 244 / 255, about 0.957.
    EXPECT_EQ(CardAt(0).Cream, (Korvane::Engine::Color{244 / 255.0f, 245 / 255.0f, 228 / 255.0f, 1}));
    EXPECT_EQ(CardAt(0).Blue, (Korvane::Engine::Color{37 / 255.0f, 65 / 255.0f, 119 / 255.0f, 1}));
}

// A quantity of zero would make the fill 2 / 0. The bar must read 0 instead, while the text still
// shows both numbers as they came.
TEST_F(MissionsPresenterTest, AMissionOfNoQuantityFillsNothing) {
    presenter->Populate({Mission("1", "a", "ACTIVE", 2, 0)});
    EXPECT_EQ(CardAt(0).Progress->GetText(), "2/0");
    EXPECT_EQ(CardAt(0).ProgressBar->FillAmount(), 0.0f);
}

TEST_F(MissionsPresenterTest, OnlyTheRewardsOfTheMissionAreShownAndTheOthersReadZero) {
    auto mission = Mission("1", "a", "ACTIVE");
    // The third reward matches none of the card's six slots and must be passed over without
    // disturbing the other two.
    mission.Rewards = {{"coins", 50}, {"time freeze", 1}, {"pirate bronze badge", 1}};
    presenter->Populate({mission});
    struct Case {
        ResourceType kind;
        bool shown;
        const char* amount;
    };
    // A hidden slot must still read "0", so that no amount other than the mission's own stays in
    // it.
    const Case cases[] = {{ResourceType::MarkWord, false, "0"},    {ResourceType::DoubleScore, false, "0"},
                          {ResourceType::SuggestWords, false, "0"}, {ResourceType::TimeFreeze, true, "1"},
                          {ResourceType::GrantWords, false, "0"},  {ResourceType::Coins, true, "50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::RewardName(c.kind));
        const auto& reward = CardAt(0).RewardOf(c.kind);
        EXPECT_EQ(Active(reward.Container), c.shown);
        EXPECT_EQ(reward.Amount->GetText(), c.amount);
    }
}

TEST_F(MissionsPresenterTest, CardsWithoutAMissionShowTheCountdownAndMissionsWithoutACardAreLeftOut) {
    struct Case {
        std::size_t missions;
        std::vector<bool> claimedState;
    };
    // Fewer, none and more missions than the three cards, in an order that turns every card to the
    // countdown and then back to a mission.
    const Case cases[] = {{2, {false, false, true}}, {0, {true, true, true}}, {4, {false, false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missions);
        std::vector<MissionData> missions;
        for (std::size_t i = 0; i < c.missions; ++i) {
            // Titles run backwards from d, so four missions arrive as d, c, b, a. Sorted they are
            // a, b, c, d: the third card shows c, and d finds no card.
            missions.push_back(Mission(std::to_string(i), std::string(1, static_cast<char>('d' - i)), "ACTIVE"));
        }
        presenter->Populate(missions);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(InClaimedState(CardAt(i)), c.claimedState[i]) << i;
        if (c.missions == 4) {
            EXPECT_EQ(CardAt(2).Title->GetText(), "c") << "the last by title, d, is not shown";
        }
    }
}

// Nothing answers the claims here, so the change of the cards, the overlay and the sound all come
// from the click itself. No load runs between the two clicks, and the second claim must still go
// out and ask for the overlay again, hence two shows.
TEST_F(MissionsPresenterTest, AClaimTurnsItsCardAtOnceAndAsksForTheMissionWithTheStandardSound) {
    Korvane::Testing::Recorder<MissionToClaim> claims(presenter->OnClaimMission());
    presenter->Present();
    presenter->Populate({Mission("m1", "a", "COMPLETED"), Mission("m2", "b", "COMPLETED")});
    EXPECT_TRUE(CardAt(0).Claim->Click());
    EXPECT_TRUE(CardAt(1).Claim->Click());
    EXPECT_EQ(claims.Values(), (std::vector<MissionToClaim>{{"m1", "a"}, {"m2", "b"}}));
    EXPECT_TRUE(InClaimedState(CardAt(0)));
    EXPECT_TRUE(InClaimedState(CardAt(1)));
    EXPECT_EQ(busy->shows, 2);
    EXPECT_EQ(sounds->StandardButton->Starts(), 2);

    presenter->Populate({Mission("m3", "c", "ACTIVE")});
    EXPECT_FALSE(busy->shown) << "the next load hides the overlay";
}

// The bus carries a bare exception that names no mission. It takes the overlay down but does not
// turn the card back, which keeps its countdown until Populate runs again.
TEST_F(MissionsPresenterTest, TheOverlayOfAFailedClaimGoesWithItsErrorOnTheBus) {
    Korvane::Testing::Recorder<MissionToClaim> claims(presenter->OnClaimMission());
    presenter->Present();
    presenter->Populate({Mission("m1", "a", "COMPLETED")});
    CardAt(0).Claim->Click();
    ASSERT_TRUE(busy->shown);
    errorBus.OnNext(std::make_exception_ptr(std::runtime_error("claim refused")));
    EXPECT_FALSE(busy->shown);
    EXPECT_TRUE(InClaimedState(CardAt(0))) << "until the next load";
}

TEST_F(MissionsPresenterTest, TimersShowHoursMinutesAndSecondsOfTwoDigitsAtLeast) {
    struct Case {
        std::chrono::duration<double> left;
        const char* hours;
        const char* minutes;
        const char* seconds;
    };
    // 2h 5min 9s is 7509 seconds: 2 hours leave 309, 5 minutes leave 9, shown as 02, 05, 09. Hours
    // are not folded into days, so 26h stays "26".
    const Case cases[] = {{2h + 5min + 9s, "02", "05", "09"}, {23h + 59min + 59s, "23", "59", "59"},
                          {1s, "00", "00", "01"},             {26h, "26", "00", "00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        presenter->UpdateTimer(c.left);
        // One call of UpdateTimer must reach the timer of every card.
        for (const auto& timer : view->MissionsTimer) {
            EXPECT_EQ(timer->Hours->GetText(), c.hours);
            EXPECT_EQ(timer->Minutes->GetText(), c.minutes);
            EXPECT_EQ(timer->Seconds->GetText(), c.seconds);
        }
    }
}

TEST_F(MissionsPresenterTest, TheBackKeyAndTheBackButtonCloseThePopupOnceWithTheBackSound) {
    Korvane::Testing::Recorder<Rx::Unit> closed(presenter->OnPopupClosed());
    presenter->Present();
    ASSERT_TRUE(view->Object().ActiveSelf());
    popups->ProcessBack().Subscribe();  // the device back key, offered to the popup first
    // The closing is reported at once, before any frame has run; only the hiding of the object
    // waits for the fade.
    EXPECT_EQ(closed.Values().size(), 1u);
    EXPECT_EQ(sounds->BackButton->Starts(), 1);
    EXPECT_EQ(view->Animator->TriggerCount("FadeOut"), 1);
    // The popup is still active after 0.3 seconds and gone by 0.5, so the fade ends somewhere
    // between the two.
    host.RunFrame(0.3f);
    EXPECT_TRUE(view->Object().ActiveSelf()) << "still fading";
    host.RunFrame(0.2f);
    EXPECT_FALSE(view->Object().ActiveSelf());

    // Each further way of closing needs the popup presented again. The counts run on over the
    // whole test, which makes the expected totals 2 and then 3.
    presenter->Present();
    view->Back->Click();
    EXPECT_EQ(closed.Values().size(), 2u);
    EXPECT_EQ(popups->current, nullptr);
    presenter->Present();
    view->BackgroundInput->Click();
    EXPECT_EQ(closed.Values().size(), 3u);
    EXPECT_EQ(sounds->BackButton->Starts(), 3);
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
