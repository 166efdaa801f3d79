/*
 * Checks the power-up buttons and the slides that explain the power-ups, with taps and swipes sent
 * through the fixture's event input. Whether a button can be used depends on several things at
 * once: the count left, whether its power-up is running, and whether it last found no word. The
 * tests change one of these at a time and look at the button, its fill and the presses reported.
 * The slide tests follow the pager's index and the page triggers, first with swiping off and then
 * with it on.
 */
#include "Game/Delivery/Engine/PowerUpsView.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/Delivery/Engine/PowerUpsTutorialView.h"
#include "Game/Delivery/GameScreenFixture.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {
namespace {

using PowerUp = PowerUpsView::PowerUp;

class PowerUpsViewTest : public Testing::GameScreenFixture {
protected:
    // Subscribed once, before a test does anything, so the list holds the presses of the whole
    // test and is not emptied when the counts change.
    PowerUpsViewTest() : pressed(view().OnUsePowerUp()) {}

    PowerUpsView& view() const { return *screen.PowerUpsView; }
    // Taps in a fixed order, which the first test compares with the order of the reported
    // power-ups.
    void TapAll() {
        for (const auto& button :
             {view().MarkWord, view().DoubleScore, view().SuggestWord, view().TimeFreeze, view().GrantWords}) {
            Tap(button);
        }
    }
    // Gives all five kinds the same count and then initializes the view, which is the state a
    // round starts from.
    void Own(int each) {
        view().UpdatePowerUps({{PowerUp::MarkWord, each},
                               {PowerUp::DoubleScore, each},
                               {PowerUp::SuggestWords, each},
                               {PowerUp::TimeFreeze, each},
                               {PowerUp::GrantWords, each}});
        view().Initialize();
    }

    Korvane::Testing::Recorder<PowerUp> pressed;
};

TEST_F(PowerUpsViewTest, EachButtonReportsItsPowerUpWhileSomeAreLeft) {
    Own(1);
    TapAll();
    EXPECT_EQ(pressed.Values(), (std::vector<PowerUp>{PowerUp::MarkWord, PowerUp::DoubleScore, PowerUp::SuggestWords,
                                                      PowerUp::TimeFreeze, PowerUp::GrantWords}));
    Own(0);
    TapAll();
    // The five presses are those made while one of each was left; with the counts at 0 the second
    // series of taps adds none.
    EXPECT_EQ(pressed.Values().size(), 5u);
    for (const auto& badge :
         {view().NoDoubleScore, view().NoSuggestWords, view().NoTimeFreeze, view().NoGrantedWords}) {
        EXPECT_TRUE(badge->ActiveSelf());
    }
}

TEST_F(PowerUpsViewTest, ACountUpdateWritesTheCountsAndGreysOutOnlyTheKindsThatRanOut) {
    // The update names two kinds only. A count of 0 greys the button out and shows its badge,
    // while a kind not named keeps the state it had and is not taken as 0.
    view().UpdatePowerUps({{PowerUp::MarkWord, 2}, {PowerUp::DoubleScore, 0}});
    EXPECT_EQ(view().MarkWordAmount->GetText(), "2");
    EXPECT_EQ(view().DoubleScoreAmount->GetText(), "0");
    EXPECT_TRUE(view().NoDoubleScore->ActiveSelf());
    EXPECT_FALSE(view().DoubleScore->Interactable());
    EXPECT_TRUE(view().MarkWord->Interactable());
    EXPECT_TRUE(view().TimeFreeze->Interactable());  // missing from the update: unchanged

    view().UpdatePowerUps({{PowerUp::MarkWord, 0}});
    EXPECT_EQ(view().MarkWordAmount->GetText(), "0");
    EXPECT_FALSE(view().MarkWord->Interactable());
    Tap(view().MarkWord);
    EXPECT_TRUE(pressed.Values().empty());
}

TEST_F(PowerUpsViewTest, ACountArrivingWhileAPowerUpRunsLeavesItsButtonGreyedOutUntilItEnds) {
    Own(1);
    view().DeactivateDoubleScoreInput();
    view().UpdateDoubleScoreCooldown(0.75f);
    EXPECT_EQ(view().DoubleScoreFill->FillAmount(), 0.75f);
    // The new count is written and the fill goes back to 0, but the button stays off although 3
    // are left. It is the end of the running power-up, the Activate call, that gives it back.
    view().UpdatePowerUps({{PowerUp::DoubleScore, 3}});
    EXPECT_FALSE(view().DoubleScore->Interactable());
    EXPECT_EQ(view().DoubleScoreFill->FillAmount(), 0.0f);
    EXPECT_EQ(view().DoubleScoreAmount->GetText(), "3");
    view().ActivateDoubleScoreInput();
    EXPECT_TRUE(view().DoubleScore->Interactable());

    view().UpdateGrantWordsCooldown(0.5f);
    view().UpdatePowerUps({{PowerUp::GrantWords, 4}});
    EXPECT_EQ(view().GrantWordsFill->FillAmount(), 0.5f);  // the grant-words fill keeps its value
}

TEST_F(PowerUpsViewTest, APowerUpThatFoundNoWordStaysGreyedOutUntilTheButtonsAreReset) {
    Own(2);
    // Pointers to members let one loop cover three power-ups that follow the same rule. Mark word
    // has no cooldown fill, hence the null pointer, which must be tested before use.
    const struct {
        void (PowerUpsView::*disable)();
        void (PowerUpsView::*activate)();
        std::shared_ptr<Ui::Button> PowerUpsView::*button;
        std::shared_ptr<Ui::Image> PowerUpsView::*fill;
    } cases[] = {
        {&PowerUpsView::DisableMarkWordButton, &PowerUpsView::ActivateMarkWordInput, &PowerUpsView::MarkWord, nullptr},
        {&PowerUpsView::DisableSuggestWordButton, &PowerUpsView::ActivateSuggestWordInput, &PowerUpsView::SuggestWord,
         &PowerUpsView::SuggestWordFill},
        {&PowerUpsView::DisableGrantWordButton, &PowerUpsView::ActivateGrantWordsInput, &PowerUpsView::GrantWords,
         &PowerUpsView::GrantWordsFill},
    };
    for (const auto& c : cases) {
        (view().*c.disable)();
        (view().*c.activate)();
        // Activate alone does not bring the button back, although two are left: having found no
        // word outweighs the count until ResetButtons is called.
        EXPECT_FALSE((view().*c.button)->Interactable());
        if (c.fill) {
            EXPECT_FALSE((view().*c.fill)->Enabled());
        }
        // The reset also clears the memory of having found no word, so the Activate call after it
        // leaves the button usable.
        view().ResetButtons();
        EXPECT_TRUE((view().*c.button)->Interactable());
        (view().*c.activate)();
        EXPECT_TRUE((view().*c.button)->Interactable());
        view().Initialize();  // the next round shows the cooldown again
        if (c.fill) {
            EXPECT_TRUE((view().*c.fill)->Enabled());
        }
    }
}

// ResetButtons ignores the counts, so all five buttons report presses even at 0. This lasts only
// until a power-up is next deactivated and activated, because Activate looks at the count again.
TEST_F(PowerUpsViewTest, ResettingTheButtonsMakesThemAllOperableWhateverTheCounts) {
    Own(0);
    view().ResetButtons();
    TapAll();
    EXPECT_EQ(pressed.Values().size(), 5u);
    view().DeactivateMarkWordInput();
    EXPECT_FALSE(view().MarkWord->Interactable());
    view().ActivateMarkWordInput();
    EXPECT_FALSE(view().MarkWord->Interactable());  // none left
}

class PowerUpsTutorialViewTest : public Testing::GameScreenFixture {
protected:
    PowerUpsTutorialView& view() const { return *screen.PowerUpsTutorial; }
    Shell::Delivery::Engine::SwipeNavigation& pager() const { return *view().SwipeNavigation; }
    // Counts how often a slide got a page trigger, which shows the way the pager took and not just
    // where it ended. An index past the last slide throws.
    int Shown(std::size_t slide, const char* trigger) const { return pager().Slides.at(slide)->TriggerCount(trigger); }
    std::vector<bool> Dots() const {
        std::vector<bool> dots;
        for (const auto& dot : pager().NavigationDots) dots.push_back(dot->ActiveSelf());
        return dots;
    }
    void Swipe(float fromX, float toX) { events.Swipe({fromX, 900.0f}, {toX, 900.0f}); }
};

TEST_F(PowerUpsTutorialViewTest, AFirstUseOpensThePowerUpsSlideWithSwipingOff) {
    view().ShowTutorial(PowerUp::TimeFreeze);
    Frame();
    EXPECT_TRUE(view().Slides->ActiveSelf());
    // Time freeze is on the fifth slide, index 4. The pager starts at slide 0 and moves on from
    // there, so slide 3 has been left toward the next one and slide 4 has come in once.
    EXPECT_EQ(pager().CurrentIndex(), 4u);
    EXPECT_EQ(Shown(0, "PageIn"), 1);
    EXPECT_EQ(Shown(3, "PageOutNext"), 1);
    EXPECT_EQ(Shown(4, "PageIn"), 1);
    EXPECT_EQ(Dots(), (std::vector<bool>{false, false, false, false, true, false}));
    EXPECT_FALSE(pager().DotsContainer->ActiveSelf());

    // A swipe to the left, long enough to page on when swiping is allowed; here it must change
    // nothing.
    Swipe(900.0f, 200.0f);
    EXPECT_EQ(pager().CurrentIndex(), 4u);
}

TEST_F(PowerUpsTutorialViewTest, TheHelpButtonOpensTheFirstSlideWithSwipesThatPageBothWays) {
    view().ShowWithSwipe();
    Frame();
    EXPECT_TRUE(pager().DotsContainer->ActiveSelf());
    EXPECT_EQ(pager().CurrentIndex(), 0u);
    Swipe(800.0f, 300.0f);  // the finger moves left: the next slide
    Swipe(800.0f, 300.0f);
    EXPECT_EQ(pager().CurrentIndex(), 2u);
    // The index goes 0, 1, 2 and now back to 1. Going back uses a trigger of its own,
    // PageOutPrevious, on the slide that is left.
    Swipe(300.0f, 800.0f);
    EXPECT_EQ(pager().CurrentIndex(), 1u);
    EXPECT_EQ(Shown(2, "PageOutPrevious"), 1);
    // A swipe has to be longer than the threshold. One of exactly that length is ignored, and the
    // dots stay on slide 1.
    Swipe(500.0f, 500.0f - settings.SwipeThreshold);  // exactly the threshold is no swipe
    EXPECT_EQ(pager().CurrentIndex(), 1u);
    EXPECT_EQ(Dots(), (std::vector<bool>{false, true, false, false, false, false}));

    // There are six slides, so an index of 10 is brought down to 5 instead of failing.
    pager().GoToSlide(10);  // held at the last slide
    EXPECT_EQ(pager().CurrentIndex(), 5u);
}

TEST_F(PowerUpsTutorialViewTest, TheCloseButtonHidesTheSlidesAndReportsTheClose) {
    Korvane::Testing::Recorder<Rx::Unit> closed(view().OnClosePowerUpTutorial());
    view().ShowTutorial(PowerUp::MarkWord);
    Frame();
    Tap(view().CloseButton);
    EXPECT_EQ(closed.Values().size(), 1u);
    EXPECT_FALSE(view().Slides->ActiveSelf());

    view().ShowTutorial(PowerUp::DoubleScore);  // opened again: counted from the first slide
    // Double score is at index 2 from the first slide, wherever the pager stood when it was
    // closed.
    EXPECT_EQ(pager().CurrentIndex(), 2u);
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Delivery::Engine
