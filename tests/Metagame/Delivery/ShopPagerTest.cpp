/*
 * Drives the shop's scrolling list and its resources panel through a simulated host, frame by
 * frame, and checks where the list stands and which feedback shows after each step. The first
 * fixture builds a bare list by hand with round numbers, so a shortcut's click, the scroll it
 * starts and the heights it passes can be worked out on paper. The second takes the assembled shop
 * scene and calls the resources view directly. Time moves on when a test runs a frame, so what is
 * checked before the next frame is the work of the call itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Metagame/Delivery/Engine/NavigateShopView.h"
#include "Metagame/Delivery/Engine/ShopResourcesView.h"
#include "Metagame/Delivery/ShopScene.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {
namespace {

using Korvane::Engine::GameObject;
using Korvane::Engine::Vector2;

// The shop's product list: the seven sections down its content, the reward section on top and the coin packs
// 1000 units below it.
class ShopPagerTest : public ::testing::Test {
protected:
    ShopPagerTest() {
        auto root = host.CreateObject("Shop");
        auto products = root->CreateChild("Products");
        scroll = products->AddComponent<Ui::ScrollRect>();
        products->Transform().SetSizeDelta({100.0f, 500.0f});
        auto content = products->CreateChild("Content");
        // Content of 2000 over a viewport of 500 leaves 1500 units of travel, so even the lowest
        // section, 1000 units down, can be brought to the top.
        content->Transform().SetSizeDelta({100.0f, 2000.0f});
        scroll->SetContent(content);
        pager = root->AddComponent<NavigateShopView>();
        pager->ProductsScroll = scroll;
        // The longest way, 1000 units, takes one second, so a frame of 0.125 s moves the list 125
        // units. The expected heights in the tests rest on this.
        pager->SecondsToScrollMaxDistance = 1.0f;
        // Pairs of pointers to the pager's own fields let the loop fill section and shortcut in
        // place. The order must match that of the heights, since both are read with the same
        // index.
        const std::pair<NavigateShopView::Section*, std::shared_ptr<Ui::Button>*> sections[] = {
            {&pager->RewardPosition, &pager->RewardShortcut},
            {&pager->MarkWordPosition, &pager->MarkWordShortcut},
            {&pager->DoubleScorePosition, &pager->DoubleScoreShortcut},
            {&pager->SuggestWordsPosition, &pager->SuggestWordsShortcut},
            {&pager->GrantWordsPosition, &pager->GrantWordsShortcut},
            {&pager->TimeFreezePosition, &pager->TimeFreezeShortcut},
            {&pager->CoinsPosition, &pager->CoinsShortcut},
        };
        // Anchored heights run downwards, so a section at -500 comes to the top when the content
        // has moved up by 500. The uneven gaps tell neighbouring sections apart. The sections get
        // no size of their own, so half a height adds nothing until a test sets one.
        const float heights[] = {0.0f, -250.0f, -400.0f, -500.0f, -600.0f, -750.0f, -1000.0f};
        for (std::size_t i = 0; i < std::size(sections); ++i) {
            *sections[i].first = content->CreateChild("Section" + std::to_string(i));
            (*sections[i].first)->Transform().SetAnchoredPosition({0.0f, heights[i]});
            (*sections[i].first)->Transform().SetSizeDelta({});
            *sections[i].second = root->CreateChild("Shortcut" + std::to_string(i))->AddComponent<Ui::Button>();
        }
        pager->Initialize(host.Timeline());
        // A frame of no length follows Initialize, here and for the fresh pager further down,
        // before a test reads MaxDistance. It moves no scroll on.
        host.RunFrame(0.0f);
    }

    Vector2 Position() const { return scroll->ContentPosition(); }
    // Runs frames of an eighth of a second and keeps the positions the list went through.
    std::vector<float> Frames(int count) {
        std::vector<float> heights;
        for (int i = 0; i < count; ++i) {
            // An eighth of a second is exact in binary, so the sums of frames stay exact and the
            // heights can be compared with EXPECT_EQ instead of a tolerance.
            host.RunFrame(0.125f);
            heights.push_back(Position().y);
        }
        return heights;
    }

    // Declared first so that it is destroyed last, after the pointers to the components built on
    // it have been let go.
    Korvane::Engine::Host host;
    std::shared_ptr<Ui::ScrollRect> scroll;
    std::shared_ptr<NavigateShopView> pager;
};

TEST_F(ShopPagerTest, TheLongestDistanceIsMeasuredBetweenTheRewardAndTheCoinSections) {
    EXPECT_FLOAT_EQ(pager->MaxDistance(), 1000.0f);
    // The result reads as the share of the way covered per second: 500 of 1000 units get half of
    // the one second, and 1 / 0.5 is 2.
    EXPECT_FLOAT_EQ(pager->CalculateScrollSpeed(500.0f), 2.0f);
}

TEST_F(ShopPagerTest, AShortcutScrollsAtConstantSpeedAndEndsExactlyOnItsSection) {
    const auto end = pager->CalculatePositionFrom(pager->SuggestWordsPosition);
    EXPECT_EQ(end, (Vector2{0.0f, 500.0f}));
    pager->SuggestWordsShortcut->Click();
    // Half the longest distance in half the longest time: 125 units a frame of 0.125 s, four frames.
    EXPECT_EQ(Frames(6), (std::vector<float>{125.0f, 250.0f, 375.0f, 500.0f, 500.0f, 500.0f}));
    EXPECT_EQ(Position(), end);
    EXPECT_FALSE(pager->IsScrolling());
}

TEST_F(ShopPagerTest, TheGapAboveTheSectionAndHalfItsHeightAreKept) {
    // Both values change after Initialize and still count, so the target is worked out when the
    // scroll starts. The gap and half of the section's 100 units are taken off its distance: 1000
    // - 40 - 50 = 910.
    pager->TopNavigationOffset = 40.0f;
    pager->CoinsPosition->Transform().SetSizeDelta({0.0f, 100.0f});
    pager->NavigateToCoins();
    // Twelve frames are 1.5 s, more than the second that the longest way takes, so the list has
    // come to rest.
    Frames(12);
    EXPECT_EQ(Position(), (Vector2{0.0f, 1000.0f - 40.0f - 50.0f}));
}

TEST_F(ShopPagerTest, TheSectionAlreadyOnTopMovesNothing) {
    // The reward section sits at height 0, where the list already stands. With no way to go, no
    // scroll is started.
    pager->RewardShortcut->Click();
    EXPECT_FALSE(pager->IsScrolling());
    EXPECT_EQ(Frames(2), (std::vector<float>{0.0f, 0.0f}));
}

TEST_F(ShopPagerTest, WithoutALongestDistanceTheListGoesToTheSectionAtOnce) {
    // Reward and coins now share one height, which makes the longest distance 0 and leaves no
    // speed to work out from it.
    pager->CoinsPosition->Transform().SetAnchoredPosition({0.0f, 0.0f});
    pager->MarkWordPosition->Transform().SetAnchoredPosition({0.0f, -300.0f});
    // A second pager on the same list measures the moved sections. It gets just the two that bound
    // the distance and no shortcuts, so Initialize has to cope with the fields left unset.
    auto fresh = host.CreateObject("Pager")->AddComponent<NavigateShopView>();
    fresh->ProductsScroll = scroll;
    fresh->RewardPosition = pager->RewardPosition;
    fresh->CoinsPosition = pager->CoinsPosition;
    fresh->SecondsToScrollMaxDistance = 1.0f;
    fresh->Initialize(host.Timeline());
    host.RunFrame(0.0f);
    ASSERT_EQ(fresh->MaxDistance(), 0.0f);
    fresh->ScrollToElement(pager->MarkWordPosition);
    // No frame has run since ScrollToElement, so the jump to 300 happens within the call.
    EXPECT_EQ(Position(), (Vector2{0.0f, 300.0f}));
    EXPECT_FALSE(fresh->IsScrolling());
}

TEST_F(ShopPagerTest, ANewScrollReplacesTheRunningOne) {
    pager->CoinsShortcut->Click();
    Frames(2);
    ASSERT_EQ(Position().y, 250.0f);
    // Had the scroll to the coins gone on, the next two frames would read 375 and 500. Holding at
    // 250 proves that it was dropped, even though the new one has no distance to cover.
    pager->MarkWordShortcut->Click();
    // From 250 back up to the mark-word section at 250: nothing left to go.
    EXPECT_EQ(Frames(2), (std::vector<float>{250.0f, 250.0f}));
    pager->SuggestWordsShortcut->Click();
    // From 250 to 500 is a quarter of the longest distance, so it takes a quarter of a second: two
    // frames, after which the list rests.
    EXPECT_EQ(Frames(3), (std::vector<float>{375.0f, 500.0f, 500.0f}));
}

TEST_F(ShopPagerTest, TheShortcutsCanBeSwitchedOffAndTheListResetToTheTop) {
    pager->DisableNavigationButtons();
    // Click reports whether the button took the press. The two frames after it show that a refused
    // press starts no scroll either.
    EXPECT_FALSE(pager->CoinsShortcut->Click());
    Frames(2);
    EXPECT_EQ(Position().y, 0.0f);
    pager->ActivateNavigationButtons();
    EXPECT_TRUE(pager->CoinsShortcut->Click());
    // The normalized position runs from 0 at the bottom to 1 at the top, so the list is put at the
    // far end first to give the reset something to undo.
    scroll->SetVerticalNormalizedPosition(0.0f);
    pager->ResetScroll();
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

// The resources panel with its six feedbacks; every bought clip lasts half a second and every reward clip a
// quarter.
class ShopResourcesTest : public ::testing::Test {
protected:
    static bool Playing(const ShopResourcesView::Feedback& feedback) {
        return feedback->FeedbackAnimation->ActiveInHierarchy();
    }

    Korvane::Engine::Host host;
    // Takes the host by reference and so has to come after it. The view below is then copied from
    // the finished scene.
    Testing::ShopScene scene{host};
    std::shared_ptr<ShopResourcesView> view = scene.resources;
};

TEST_F(ShopResourcesTest, TheCountersShowThePowerUpsOfTheBalance) {
    // The five numbers differ, so a counter fed from the wrong field would show. Grant words and
    // time freeze stand out of step with the order of the checks.
    view->UpdateResources({.Coins = 900, .MarkWord = 1, .DoubleScore = 2, .SuggestWords = 3, .GrantWords = 5,
                           .TimeFreeze = 4});
    EXPECT_EQ(view->MarkWordAmount->GetText(), "1");
    EXPECT_EQ(view->DoubleScoreAmount->GetText(), "2");
    EXPECT_EQ(view->SuggestWordAmount->GetText(), "3");
    EXPECT_EQ(view->TimeFreezeAmount->GetText(), "4");
    EXPECT_EQ(view->GrantWordsAmount->GetText(), "5");
}

TEST_F(ShopResourcesTest, EachFeedbackPlaysItsClipWithTheAmountForTheClipsLength) {
    using Type = Domain::Services::Dto::ResourceType;
    // Each case names the method to call and the feedback to watch as member pointers, so one loop
    // body covers both kinds of clip.
    struct Case {
        const char* name;
        void (ShopResourcesView::*show)(const Domain::Services::Dto::ResourceAcquired&);
        Domain::Services::Dto::ResourceAcquired acquired;
        ShopResourcesView::Feedback ShopResourcesView::*feedback;
        const char* trigger;
        float length;
    };
    const Case cases[] = {
        {"a trade of 3 double scores", &ShopResourcesView::ShowBoughtFeedBackAnimation, {Type::DoubleScore, 3},
         &ShopResourcesView::DoubleScoreFeedback, "Bought", 0.5f},
        {"a daily reward of 50 coins", &ShopResourcesView::ShowRewardFeedBackAnimation, {Type::Coins, 50},
         &ShopResourcesView::CoinsFeedback, "Reward", 0.25f},
        {"a reward of 2 grant words", &ShopResourcesView::ShowRewardFeedBackAnimation, {Type::GrantWords, 2},
         &ShopResourcesView::GrantWordsFeedback, "Reward", 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& feedback = (*view).*c.feedback;
        ((*view).*c.show)(c.acquired);
        EXPECT_TRUE(Playing(feedback));
        EXPECT_EQ(feedback->Amount->GetText(), "+" + std::to_string(c.acquired.Amount));
        EXPECT_EQ(feedback->Animator->TriggerHistory().back(), c.trigger);
        // The mark-word feedback belongs to none of the cases and stands for the ones that must
        // stay still.
        EXPECT_FALSE(Playing(view->MarkWordFeedback));
        // Stops one eighth of a second short of the clip's end, where the feedback must still
        // show. The next eighth reaches the end exactly: 0.375 + 0.125 for a bought clip, 0.125 +
        // 0.125 for a reward.
        host.RunFrame(c.length - 0.125f);
        EXPECT_TRUE(Playing(feedback));
        host.RunFrame(0.125f);
        EXPECT_FALSE(Playing(feedback));
    }
}

TEST_F(ShopResourcesTest, ABoughtCoinPackShowsTheAmountSetAtItsPress) {
    // Writes the label without playing anything. ShowBoughtCoinFeedback takes no amount, so this
    // call has to come first for the right number to show.
    view->SetCoinsBoughtAmount(500);
    EXPECT_FALSE(Playing(view->CoinsFeedback));
    EXPECT_EQ(view->CoinsFeedback->Amount->GetText(), "+500");
    view->ShowBoughtCoinFeedback();
    EXPECT_TRUE(Playing(view->CoinsFeedback));
    EXPECT_EQ(view->CoinsFeedback->Amount->GetText(), "+500");
    // A single entry in the history means that setting the amount fired no trigger of its own.
    EXPECT_EQ(view->CoinsFeedback->Animator->TriggerHistory(), (std::vector<std::string>{"Bought"}));
    host.RunFrame(0.5f);
    EXPECT_FALSE(Playing(view->CoinsFeedback));
}

TEST_F(ShopResourcesTest, AnEarlierShowsHideEndsALaterShowOfTheSameFeedback) {
    view->ShowBoughtFeedBackAnimation({Domain::Services::Dto::ResourceType::MarkWord, 1});
    host.RunFrame(0.25f);
    view->ShowBoughtFeedBackAnimation({Domain::Services::Dto::ResourceType::MarkWord, 3});
    // The first show's half second is up here, at 0.25 + 0.25, and its hide closes the feedback
    // although the second show has run for just a quarter. The label keeps the later amount.
    host.RunFrame(0.25f);
    EXPECT_FALSE(Playing(view->MarkWordFeedback));
    EXPECT_EQ(view->MarkWordFeedback->Amount->GetText(), "+3");
}

TEST_F(ShopResourcesTest, TheRewardCanvasIsRaisedAboveTheShopAndLoweredAgain) {
    view->ShowRewardCanvas();
    EXPECT_TRUE(view->rewardCanvas->OverrideSorting());
    // Order 2 puts the panel above the shop's own reward canvas, which a claim raises to 1.
    EXPECT_EQ(view->rewardCanvas->SortingOrder(), 2);
    view->HideRewardCanvas();
    EXPECT_FALSE(view->rewardCanvas->OverrideSorting());
    EXPECT_EQ(view->rewardCanvas->SortingOrder(), 0);
}

}  // namespace
}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
