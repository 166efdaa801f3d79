/*
 * Checks a pager of slides through direct calls and through finger swipes sent by the event
 * system. A move plays "PageOutNext" or "PageOutPrevious" on the slide being left and "PageIn" on
 * the one reached, so the tests count animator triggers, read which dot is on and record the
 * pager's three streams. The fixture configures the pager while its object is off, switches it on,
 * runs a frame, enables swiping and then attaches the recorders, so the streams hold just what a
 * test itself causes.
 */
#include "Shell/Delivery/Engine/SwipeNavigation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Host.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Graphic.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Shell::Delivery::Engine {
namespace {

using Korvane::Testing::Recorder;

// A pager of four slides filling a canvas, paged by a finger's swipes.
class SwipeNavigationTest : public ::testing::Test {
protected:
    SwipeNavigationTest() {
        auto canvas = host.CreateObject("Canvas");
        canvas->Transform().Stretch();
        canvas->AddComponent<Ui::Canvas>();
        pagerObject = canvas->CreateChild("Pager");
        pagerObject->Transform().Stretch();
        pagerObject->AddComponent<Ui::Image>()->SetRaycastTarget(true);
        // Off while the pager is set up, because enabling it shows the first slide: the slides and
        // dots must be in place before the object is switched on again.
        pagerObject->SetActive(false);
        pager = pagerObject->AddComponent<SwipeNavigation>();
        pager->SwipeThreshold = Threshold;
        pager->DotsContainer = pagerObject->CreateChild("Dots");
        for (int i = 0; i < 4; ++i) {
            pager->Slides.push_back(
                pagerObject->CreateChild("Slide" + std::to_string(i))->AddComponent<Ui::Animator>());
            pager->NavigationDots.push_back(pager->DotsContainer->CreateChild("Dot" + std::to_string(i)));
        }
        pagerObject->SetActive(true);
        host.RunFrame(0.0f);  // started: it listens to the touches
        pager->EnableSwipe();
        changes.Attach(pager->OnChangeSlide());
        swipedPast.Attach(pager->OnSwipeOnLastPage());
        lastPage.Attach(pager->OnLastPage());
    }

    // The finger moves by `dx` (negative: to the left, the next slide).
    void Swipe(float dx) { events.Swipe({540.0f - dx / 2, 960.0f}, {540.0f + dx / 2, 960.0f}); }
    // Counts add up from the fixture's set-up onward, so expected numbers are totals. Slide 0
    // starts with one "PageIn" and reaches two when the pager first returns to it.
    int Triggered(std::size_t slide, const char* trigger) const { return pager->Slides[slide]->TriggerCount(trigger); }
    std::vector<bool> Dots() const {
        std::vector<bool> dots;
        for (const auto& dot : pager->NavigationDots) dots.push_back(dot->ActiveSelf());
        return dots;
    }

    static constexpr float Threshold = 100.0f;
    Korvane::Engine::Host host;
    // Built on the host, so it has to be declared after it.
    Ui::EventSystem events{host};
    std::shared_ptr<Korvane::Engine::GameObject> pagerObject;
    std::shared_ptr<SwipeNavigation> pager;
    Recorder<Rx::Unit> changes, swipedPast;
    Recorder<bool> lastPage;
};

TEST_F(SwipeNavigationTest, AStrictlyLongerDragThanTheThresholdPagesInItsDirection) {
    EXPECT_EQ(Triggered(0, "PageIn"), 1) << "enabled on the first slide";
    EXPECT_EQ(Dots(), (std::vector<bool>{true, false, false, false}));
    Swipe(-Threshold);
    EXPECT_EQ(pager->CurrentIndex(), 0u) << "exactly the threshold is no swipe";
    EXPECT_TRUE(changes.Values().empty());
    // One unit over the threshold, a drag of 101 to the left, moves from slide 0 to slide 1.
    Swipe(-(Threshold + 1.0f));
    EXPECT_EQ(pager->CurrentIndex(), 1u);
    EXPECT_EQ(Triggered(0, "PageOutNext"), 1);
    EXPECT_EQ(Triggered(1, "PageIn"), 1);
    EXPECT_EQ(Dots(), (std::vector<bool>{false, true, false, false}));
    Swipe(Threshold + 1.0f);
    EXPECT_EQ(pager->CurrentIndex(), 0u);
    EXPECT_EQ(Triggered(1, "PageOutPrevious"), 1);
    EXPECT_EQ(Triggered(0, "PageIn"), 2);
    // One for each of the two moves; the drag of exactly 100 added none.
    EXPECT_EQ(changes.Values().size(), 2u);
}

TEST_F(SwipeNavigationTest, OnlyAForwardMoveOnTheLastSlideCountsAsASwipePastIt) {
    // The pager steps through slides 1, 2 and 3 rather than jumping, and reports after each step
    // whether it is on the last one, hence false, false, true.
    pager->GoToSlide(3);
    EXPECT_TRUE(pager->CurrentIsLast());
    EXPECT_EQ(lastPage.Values(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(swipedPast.Values().empty()) << "arriving is not swiping past";
    Swipe(-200.0f);
    EXPECT_EQ(swipedPast.Values().size(), 1u);
    EXPECT_EQ(Triggered(3, "PageOutNext"), 0) << "the last slide stays unless it may be swiped away";

    // Goes from slide 3 to 2 and forward again. The second swipe starts on slide 2, so it is an
    // arrival, and the total stays at one.
    Swipe(200.0f);
    Swipe(-200.0f);
    EXPECT_EQ(swipedPast.Values().size(), 1u) << "back and forward to the last slide again is no swipe past it";
    EXPECT_EQ(lastPage.Values().back(), true);

    // With this flag set, a forward move on the last slide plays its page-out as well as being
    // reported, and a direct NextSlide() counts just as a swipe does.
    pager->CanSwipeLastPage = true;
    pager->NextSlide();
    EXPECT_EQ(swipedPast.Values().size(), 2u);
    EXPECT_EQ(Triggered(3, "PageOutNext"), 1);
}

// The index stays at 0 and no page-out plays, yet OnChangeSlide fires, so a listener must not take
// that event as proof that the slide changed.
TEST_F(SwipeNavigationTest, GoingBackOnTheFirstSlideChangesNothingButIsStillReported) {
    pager->PreviousSlide();
    EXPECT_EQ(pager->CurrentIndex(), 0u);
    EXPECT_EQ(Triggered(0, "PageOutPrevious"), 0);
    EXPECT_EQ(changes.Values().size(), 1u);
    EXPECT_EQ(lastPage.Values(), std::vector<bool>{false});
}

TEST_F(SwipeNavigationTest, GoingToASlidePassesThroughTheSlidesBefore) {
    pager->GoToSlide(2);
    EXPECT_EQ(pager->CurrentIndex(), 2u);
    EXPECT_EQ(Triggered(1, "PageIn"), 1);
    EXPECT_EQ(Triggered(1, "PageOutNext"), 1);
    EXPECT_EQ(changes.Values().size(), 2u);

    // GoToFirst plays "PageOutPrevious" on slides 1 to 3, including slide 3, which was never shown
    // in this test.
    pager->GoToFirst();
    EXPECT_EQ(pager->CurrentIndex(), 0u);
    for (std::size_t slide = 1; slide < 4; ++slide) EXPECT_EQ(Triggered(slide, "PageOutPrevious"), 1);
    EXPECT_EQ(Dots(), (std::vector<bool>{true, false, false, false}));
    // Unlike GoToFirst, this pages out the first slide too: slide 0 goes from zero to one, slide 1
    // from one to two.
    pager->TurnOffAllSlides();
    EXPECT_EQ(Triggered(0, "PageOutPrevious"), 1);
    EXPECT_EQ(Triggered(1, "PageOutPrevious"), 2);
}

TEST_F(SwipeNavigationTest, WithSwipingOffTouchesChangeNothing) {
    pager->DisableSwipe();
    EXPECT_FALSE(pager->DotsContainer->ActiveSelf());
    Swipe(-300.0f);
    EXPECT_EQ(pager->CurrentIndex(), 0u);
    EXPECT_TRUE(changes.Values().empty());
    // The swipe made while swiping was off is not made up for: the next one leads to slide 1, not
    // 2.
    pager->EnableSwipe();
    EXPECT_TRUE(pager->DotsContainer->ActiveSelf());
    Swipe(-300.0f);
    EXPECT_EQ(pager->CurrentIndex(), 1u);
}

TEST_F(SwipeNavigationTest, ReenablingShowsTheFirstSlideAgain) {
    pager->GoToSlide(2);
    // No frame runs between the two calls or after them, so the reset from slide 2 to slide 0
    // happens within the activation itself.
    pagerObject->SetActive(false);
    pagerObject->SetActive(true);
    EXPECT_EQ(pager->CurrentIndex(), 0u);
    EXPECT_EQ(Triggered(0, "PageIn"), 2);
    EXPECT_EQ(Dots(), (std::vector<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Delivery::Engine
