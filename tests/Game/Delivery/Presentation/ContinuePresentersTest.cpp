/*
 * Drives two presenters that offer a lost round's player a way to go on, one by spending a free
 * continue and one by watching a rewarded video. Each test presents the offer, taps a button on
 * the real game screen and lets a fake service give the outcome. Recorders on the presenter's
 * continue and cancel streams then show how the offer ended. The recorders have to be attached
 * before the tap, because the outcome can arrive while the tap is still being handled.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "Game/Delivery/GameScreenFixture.h"
#include "Game/Delivery/Presentation/ClassicVideoContinuePresenter.h"
#include "Game/Delivery/Presentation/FreeContinuePresenter.h"
#include "Game/Delivery/ScreenServices.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {
namespace {

using Korvane::Testing::Recorder;

// A free-continue service whose spending ends without an answer, as the backend client does on a transport
// failure (it reports that failure itself).
class SilentFreeContinues final : public Domain::Services::FreeContinueService {
public:
    // Completes without a value or an error, so a presenter that waits for one of those two would
    // never end its offer.
    Rx::Observable<Rx::Unit> Consume() override { return Rx::Observable<Rx::Unit>::Empty(); }
    int Amount() const override { return 1; }
};

// Wires the free-continue presenter to the built screen, a fake service and an error bus that the
// tests can listen to. The presenter is built from the service and the bus, so both must stay
// declared above it: members are constructed in that order and destroyed in reverse.
class FreeContinuePresenterTest : public Testing::GameScreenFixture {
protected:
    FreeContinuePresenterTest() {
        errors.Attach(errorBus.AsObservable());
        Attach(presenter);
    }
    // Points both outcome recorders at the given presenter, so that a test can swap in one of its
    // own. The error recorder stays where it is, since it listens to the bus and not to a
    // presenter.
    void Attach(const FreeContinuePresenter& p) {
        continues.Attach(p.OnContinue());
        cancels.Attach(p.OnCancel());
    }

    std::shared_ptr<Testing::FakeFreeContinueService> service = std::make_shared<Testing::FakeFreeContinueService>();
    Rx::Subject<std::exception_ptr> errorBus;
    FreeContinuePresenter presenter{screen.FreeContinueView, screen.SoundEffects, service, errorBus.AsObserver()};
    Recorder<Rx::Unit> continues;
    Recorder<Rx::Unit> cancels;
    Recorder<std::exception_ptr> errors;
};

TEST_F(FreeContinuePresenterTest, TheOfferShowsTheFreeContinuesLeft) {
    // Set after the presenter was constructed, so the text can show 2 only if the amount is read
    // later than that.
    service->amount = 2;
    presenter.Present();
    EXPECT_TRUE(screen.FreeContinueView->IsShown());
    EXPECT_EQ(screen.FreeContinueView->RemainingAmountText->GetText(), "Free continues left: 2");
}

TEST_F(FreeContinuePresenterTest, TheContinueComesOnlyOnceTheBackendTookTheFreeContinue) {
    service->amount = 2;
    presenter.Present();
    Tap(screen.FreeContinueView->Continue);
    EXPECT_FALSE(screen.FreeContinueView->IsShown());
    EXPECT_EQ(service->consumed, 1);
    // No frame runs between the tap and this check: the fake's answer has to reach the continue
    // stream within the tap itself.
    EXPECT_EQ(continues.Values().size(), 1u);
    EXPECT_TRUE(cancels.Values().empty());
    EXPECT_TRUE(errors.Values().empty());
    EXPECT_EQ(service->Amount(), 2) << "the count is the backend's to change";
}

// A refusal has two effects that must both happen once: the error is reported on the bus, and the
// offer ends as a cancel so that the round is not left waiting.
TEST_F(FreeContinuePresenterTest, ARefusedFreeContinueGoesOntoTheErrorBusAndEndsTheOffer) {
    service->refuse = true;
    presenter.Present();
    Tap(screen.FreeContinueView->Continue);
    EXPECT_TRUE(continues.Values().empty());
    EXPECT_EQ(cancels.Values().size(), 1u);
    // An assertion that stops the test, because the next line reads the first element and an empty
    // list has none.
    ASSERT_EQ(errors.Values().size(), 1u);
    EXPECT_EQ(ErrorMessage(errors.Values()[0]), "free continue refused");
}

TEST_F(FreeContinuePresenterTest, ASpendingWithoutAnAnswerEndsTheOfferWithNothingMoreToReport) {
    FreeContinuePresenter silent(screen.FreeContinueView, screen.SoundEffects, std::make_shared<SilentFreeContinues>(),
                                 errorBus.AsObserver());
    // Must come before the tap, or the recorders would still be listening to the fixture's
    // presenter and miss the cancel.
    Attach(silent);
    silent.Present();
    Tap(screen.FreeContinueView->Continue);
    EXPECT_TRUE(continues.Values().empty());
    EXPECT_EQ(cancels.Values().size(), 1u);
    EXPECT_TRUE(errors.Values().empty());
}

TEST_F(FreeContinuePresenterTest, SurrenderingEndsTheOfferWithTheBackCue) {
    presenter.Present();
    Tap(screen.FreeContinueView->Surrender);
    EXPECT_FALSE(screen.FreeContinueView->IsShown());
    EXPECT_EQ(cancels.Values().size(), 1u);
    EXPECT_EQ(screen.SoundEffects->BackButton->Starts(), 1);
    // Giving up must not spend a free continue.
    EXPECT_EQ(service->consumed, 0);
}

class ClassicVideoContinuePresenterTest : public Testing::GameScreenFixture {
protected:
    // The recorders subscribe in the initializer list, which works because the presenter is
    // declared before them and so already exists.
    ClassicVideoContinuePresenterTest() : continues(presenter.OnContinue()), cancels(presenter.OnCancel()) {}

    std::shared_ptr<Testing::FakeAdsServices> ads = std::make_shared<Testing::FakeAdsServices>();
    std::shared_ptr<Testing::FakeAdsMetrics> metrics = std::make_shared<Testing::FakeAdsMetrics>();
    ClassicVideoContinuePresenter presenter{screen.VideoContinueView, screen.SoundEffects, ads, metrics};
    Recorder<Rx::Unit> continues;
    Recorder<Rx::Unit> cancels;
};

TEST_F(ClassicVideoContinuePresenterTest, WatchingAsksForTheVideoAndOnlyItsCompletionContinues) {
    presenter.RequestVideoReward().OnNext(Rx::unit);
    // Comparing the whole list also shows that constructing the presenter asked the ads service
    // for nothing.
    EXPECT_EQ(ads->calls, std::vector<std::string>{"LoadVideoReward rewarded_classic"});
    presenter.Present();
    EXPECT_TRUE(screen.VideoContinueView->IsShown());
    Tap(screen.VideoContinueView->Continue);
    EXPECT_FALSE(screen.VideoContinueView->IsShown());
    // Counted at the tap, before the video has completed.
    EXPECT_EQ(metrics->classicVideoRewards, 1);
    EXPECT_EQ(screen.SoundEffects->StandardButton->Starts(), 1);
    EXPECT_EQ(ads->Count("ShowVideoReward rewarded_classic"), 1);
    EXPECT_TRUE(continues.Values().empty());

    // Completions of different ad spaces arrive through the same service, so the presenter has to
    // filter them by name.
    ads->CompleteVideo("rewarded_story");
    EXPECT_TRUE(continues.Values().empty()) << "another ad space";
    ads->CompleteVideo("rewarded_classic");
    ads->CompleteVideo("rewarded_classic");
    EXPECT_EQ(continues.Values().size(), 2u) << "every completion continues; the round allows one";
    EXPECT_TRUE(cancels.Values().empty());
}

TEST_F(ClassicVideoContinuePresenterTest, EachWatchEndsInOneOutcomeAndAVideoNeverShownIsACancel) {
    // Being constexpr, it can be used in the lambdas below without a capture.
    constexpr const char* space = "rewarded_classic";
    // The expected cancels stand before the continues: a row ending in 0, 1 means no cancel and
    // one continue.
    struct Case {
        const char* name;
        std::function<void(Testing::FakeAdsServices&)> outcome;
        std::size_t cancels;
        std::size_t continues;
    };
    const Case cases[] = {
        {"completed", [](auto& ads) { ads.CompleteVideo(space); }, 0, 1},
        {"cancelled by the player", [](auto& ads) { ads.CancelVideo(space); }, 1, 0},
        {"failed to show", [](auto& ads) { ads.FailVideoShow(space); }, 1, 0},
        {"still showing", [](auto&) {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New recorders in each pass start from zero, while the presenter and the ads service are
        // shared by all the cases.
        const Recorder<Rx::Unit> cancelled(presenter.OnCancel()), continued(presenter.OnContinue());
        presenter.Present();
        Tap(screen.VideoContinueView->Continue);
        c.outcome(*ads);
        EXPECT_EQ(cancelled.Values().size(), c.cancels);
        EXPECT_EQ(continued.Values().size(), c.continues);
    }
    // No ad space (or none with a video) answers the show at once, with no event of its own.
    const Recorder<Rx::Unit> cancelled(presenter.OnCancel());
    // Earlier passes may have played the cue already, so the check below measures the increase and
    // not the total.
    const auto backCues = screen.SoundEffects->BackButton->Starts();
    // With no event to follow, the cancel has to come from the presenter's handling of the refused
    // show call.
    ads->videoAnswer = false;
    presenter.Present();
    Tap(screen.VideoContinueView->Continue);
    EXPECT_EQ(cancelled.Values().size(), 1u);
    EXPECT_EQ(screen.SoundEffects->BackButton->Starts(), backCues + 1);
}

TEST_F(ClassicVideoContinuePresenterTest, ASurrenderOrACanceledVideoEndsTheOfferWithTheBackCue) {
    presenter.Present();
    Tap(screen.VideoContinueView->Surrender);
    EXPECT_FALSE(screen.VideoContinueView->IsShown());
    // No video was started here, since Continue was never tapped. The service's cancel still
    // passes through, which gives the second cancel and the second cue.
    ads->CancelVideo("rewarded_classic");
    EXPECT_EQ(cancels.Values().size(), 2u);
    EXPECT_EQ(screen.SoundEffects->BackButton->Starts(), 2);
    EXPECT_TRUE(continues.Values().empty());
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
