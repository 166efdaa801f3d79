/*
 * Drives a Navigator by hand and checks the exact order of what it does. Each test registers
 * routes, pushes values into Rx subjects and compares a journal into which the loader, the error
 * presenter and the routes' own actions all write, so one list shows how their calls interleave.
 * Taken() reads and empties that journal, which makes each check cover just the time since the
 * previous call. Waiting transitions end in one of three ways: a value arrives, an error is pushed
 * into `errors`, or the awaited stream completes. Everything happens inside the push itself, so no
 * test runs a frame.
 */
#include "Shell/Coordination/Navigator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Host.h"
#include "Services/EconomyErrors.h"
#include "Services/Infrastructure/ClientErrors.h"
#include "Shell/ShellFakes.h"

namespace Korvane::Tallorin::Shell::Coordination {
namespace {

using Services::CouldNotTrade;
using Services::ShopException;
using Services::Infrastructure::NoConnectionError;
using Testing::Note;
using Strings = std::vector<std::string>;

// A std::runtime_error matches none of the types that the tests register with OnError, so where a
// catch-all is registered it goes there.
std::exception_ptr Failure(const char* message = "boom") {
    return std::make_exception_ptr(std::runtime_error(message));
}

// The navigator over a journal of what its loader, its error presenter and the routes' actions did, three
// canvases and an error bus, all driven by hand.
class NavigatorTest : public ::testing::Test {
protected:
    // Constructing the navigator already writes "ActivateWelcome" to the journal, which is why
    // many tests call Taken() once before the step they check.
    NavigatorTest()
        : loader(std::make_shared<Testing::RecordingLoader>(journal)),
          presenter(std::make_shared<Testing::RecordingErrorPresenter>(journal)),
          general(host.CreateObject("GeneralCanvas")),
          singlePlayer(host.CreateObject("SingleplayerCanvas")),
          multiplayer(host.CreateObject("MultiplayerCanvas")),
          navigator(loader, presenter, errors.AsObservable(), {general, singlePlayer, multiplayer}) {}

    // What happened since the last call.
    Strings Taken() {
        // The list is emptied in place, not replaced, because the fakes and the noted actions go
        // on writing to this same journal.
        Strings taken = *journal;
        journal->clear();
        return taken;
    }
    // The order is general, single player, multiplayer, so {false, false, true} means that just
    // the multiplayer canvas is on.
    std::vector<bool> Canvases() const {
        return {general->ActiveSelf(), singlePlayer->ActiveSelf(), multiplayer->ActiveSelf()};
    }

    // Members are constructed in the order declared here: the host creates the canvases, the
    // journal goes into both fakes, and the navigator takes all of these together with the error
    // stream. Moving `navigator` above any of them would hand it something not yet constructed.
    Engine::Host host;
    Testing::Journal journal = Testing::NewJournal();
    std::shared_ptr<Testing::RecordingLoader> loader;
    std::shared_ptr<Testing::RecordingErrorPresenter> presenter;
    Rx::Subject<std::exception_ptr> errors;
    std::shared_ptr<Engine::GameObject> general, singlePlayer, multiplayer;
    Navigator navigator;
    Rx::Subject<Rx::Unit> trigger, other;
    Rx::Subject<int> ready, alsoReady;
};

// Nothing is cleared first, so the entry read here was written by the navigator's constructor.
TEST_F(NavigatorTest, TheWelcomeSplashShowsFromTheStart) {
    EXPECT_EQ(Taken(), Strings{"ActivateWelcome"});
}

TEST_F(NavigatorTest, AnImmediateRouteClosesAndOpensInsideTheTrigger) {
    Taken();
    navigator.Navigate(trigger.AsObservable(), Note(journal, "open"), Note(journal, "close"))
        .Navigate(other.AsObservable(), Note(journal, "open without close"))
        .StartWith(Note(journal, "first screen"));
    EXPECT_EQ(Taken(), Strings{"first screen"}) << "StartWith runs at once";
    trigger.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), (Strings{"close", "open"})) << "before the trigger's push returned";
    trigger.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), (Strings{"close", "open"})) << "every value is a transition of its own";
    other.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), Strings{"open without close"});
}

// Runs the same steps over each form: register one route, fire its trigger once, then give the
// wait two values. With a loading form the trigger writes "ActivateLoading", and the value 1
// writes the close, "DeactivateLoading" and the open. The value 2 writes nothing, because the wait
// is over by then. The splash form writes nothing while it waits, since the welcome splash has
// been up from the start.
TEST_F(NavigatorTest, EachFormShowsWhatCoversItsWaitAndTakesItAwayAfterTheClose) {
    struct Case {
        const char* form;
        // Takes the navigator and both streams as arguments, so that a case differs from the
        // others just in the overload it calls.
        std::function<void(Navigator&, Rx::Observable<Rx::Unit>, Rx::Observable<int>)> registration;
        Strings whileWaiting;
        Strings atTheValue;
    };
    const Case cases[] = {
        {"loading, waiting for one stream",
         [this](Navigator& n, auto from, auto wait) {
             // The last argument is the canvas to switch to; nullptr registers the route without
             // one.
             n.Navigate(from, Note(journal, "open"), Note(journal, "close"), wait, nullptr);
         },
         {"ActivateLoading"},
         {"close", "DeactivateLoading", "open"}},
        {"loading, without a close action",
         [this](Navigator& n, auto from, auto wait) { n.Navigate(from, Note(journal, "open"), wait); },
         {"ActivateLoading"},
         {"DeactivateLoading", "open"}},
        {"loading, waiting for a list of one",
         [this](Navigator& n, auto from, auto wait) {
             // The list form holds streams of Rx::Unit, so the int stream is converted before it
             // goes in.
             n.Navigate(from, Note(journal, "open"), Note(journal, "close"), {wait.AsUnit()});
         },
         {"ActivateLoading"},
         {"close", "DeactivateLoading", "open"}},
        {"splash, waiting",
         [this](Navigator& n, auto from, auto wait) {
             n.NavigateFromSplash(from, Note(journal, "open"), Note(journal, "close"), wait);
         },
         {},
         {"close", "DeactivateWelcome", "open"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Rx::Subject<Rx::Unit> from;
        Rx::Subject<int> wait;
        // A navigator for each case keeps the routes of earlier cases out of it. It shares the
        // fixture's loader, so its own "ActivateWelcome" lands in the journal and is dropped by
        // the Taken() that follows.
        Navigator own(loader, presenter, errors.AsObservable(), {});
        Taken();
        c.registration(own, from.AsObservable(), wait.AsObservable());
        from.OnNext(Rx::unit);
        EXPECT_EQ(Taken(), c.whileWaiting);
        wait.OnNext(1);
        EXPECT_EQ(Taken(), c.atTheValue);
        wait.OnNext(2);
        EXPECT_EQ(Taken(), Strings{}) << "only the first value counts";
    }
}

// With nothing to wait for, the close, the fade and the open all happen inside the trigger's push,
// and the loading panel is not shown in between.
TEST_F(NavigatorTest, TheSplashFormWithoutAWaitFadesTheSplashAfterTheClose) {
    navigator.NavigateFromSplash(trigger.AsObservable(), Note(journal, "welcome"), Note(journal, "close"));
    Taken();
    trigger.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), (Strings{"close", "DeactivateWelcome", "welcome"}));
}

TEST_F(NavigatorTest, AValueGivenBeforeTheTriggerDoesNotCount) {
    navigator.Navigate(trigger.AsObservable(), Note(journal, "open"), Note(journal, "close"), ready.AsObservable(),
                       nullptr);
    // The wait is subscribed when the trigger fires, not when the route is registered, so this 1
    // reaches no listener. The 2 pushed after the trigger is the first value that the transition
    // sees.
    ready.OnNext(1);
    Taken();
    trigger.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), Strings{"ActivateLoading"});
    ready.OnNext(2);
    EXPECT_EQ(Taken(), (Strings{"close", "DeactivateLoading", "open"}));
}

TEST_F(NavigatorTest, AStreamThatRepeatsItsValueToANewListenerIsWaitedForAtOnce) {
    // A BehaviorSubject hands its current value, here 7, to a listener as it subscribes, so the
    // wait ends inside the trigger's push. "ActivateLoading" still comes first: the panel has to
    // go up before the wait is subscribed, or it would be raised after its own "DeactivateLoading"
    // and stay.
    Rx::BehaviorSubject<int> alreadyReady(7);
    navigator.Navigate(trigger.AsObservable(), Note(journal, "open"), Note(journal, "close"),
                       alreadyReady.AsObservable(), nullptr);
    Taken();
    trigger.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), (Strings{"ActivateLoading", "close", "DeactivateLoading", "open"}));
}

TEST_F(NavigatorTest, WaitingForSeveralStreamsTakesTheFirstValueOfEachAfterTheTrigger) {
    navigator.Navigate(trigger.AsObservable(), Note(journal, "open"), Note(journal, "close"),
                       {ready.AsObservable().AsUnit(), alsoReady.AsObservable().AsUnit()});
    ready.OnNext(0);  // before the trigger
    trigger.OnNext(Rx::unit);
    Taken();
    // Two values from one stream count as one arrival. The 0 that `ready` gave before the trigger
    // was not heard either, so the transition stays open until `ready` gives the 3.
    alsoReady.OnNext(1);
    alsoReady.OnNext(2);
    EXPECT_EQ(Taken(), Strings{}) << "one stream twice is not both";
    ready.OnNext(3);
    EXPECT_EQ(Taken(), (Strings{"close", "DeactivateLoading", "open"}));
}

TEST_F(NavigatorTest, ACanvasRouteSwitchesItsCanvasOnAndTheOthersOffBeforeTheWait) {
    navigator.Navigate(trigger.AsObservable(), Note(journal, "game"), Note(journal, "close"), ready.AsObservable(),
                       multiplayer);
    // Starts from {true, true, false}, so that the switch to {false, false, true} changes all
    // three flags.
    multiplayer->SetActive(false);
    Taken();
    trigger.OnNext(Rx::unit);
    EXPECT_EQ(Canvases(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Taken(), Strings{"ActivateLoading"}) << "still waiting";

    // Registered and fired while the first route is still waiting for `ready`; the later route's
    // canvas replaces the earlier one's.
    navigator.Navigate(other.AsObservable(), Note(journal, "stories"), Note(journal, "close"), general);
    other.OnNext(Rx::unit);
    EXPECT_EQ(Canvases(), (std::vector<bool>{true, false, false})) << "the immediate form switches too";
    EXPECT_EQ(Taken(), (Strings{"close", "stories"}));
}

// The canvases are switched when the trigger fires, before it is known whether the route will
// arrive. If an error ends the wait, the open action never runs, so the earlier flags, {true,
// true, false}, have to return; otherwise the error route's screen could open on a canvas that is
// off.
TEST_F(NavigatorTest, AnAbortedCanvasRoutePutsTheCanvasesBackForTheErrorRoutesScreen) {
    navigator.Navigate(trigger.AsObservable(), Note(journal, "game"), Note(journal, "close"), ready.AsObservable(),
                       multiplayer)
        .OnOtherError(Note(journal, "home"));
    multiplayer->SetActive(false);
    trigger.OnNext(Rx::unit);
    ASSERT_EQ(Canvases(), (std::vector<bool>{false, false, true}));
    errors.OnNext(Failure());
    EXPECT_EQ(Canvases(), (std::vector<bool>{true, true, false})) << "as before the route began";

    // The error ended one transition and not the registration, so the same trigger starts the
    // route afresh.
    trigger.OnNext(Rx::unit);
    ready.OnNext(1);
    EXPECT_EQ(Canvases(), (std::vector<bool>{false, false, true})) << "a route that arrives keeps its switch";
}

// Two transitions wait at the same time, one behind the loading panel and one behind the splash.
// The error runs the close action of each and takes away the cover that belongs to it, and the
// presenter is called after both are done.
TEST_F(NavigatorTest, OneErrorAbortsEveryWaitingTransitionAndIsPresentedOnce) {
    navigator
        .Navigate(trigger.AsObservable(), Note(journal, "open first"), Note(journal, "close first"),
                  ready.AsObservable(), nullptr)
        .NavigateFromSplash(other.AsObservable(), Note(journal, "open second"), Note(journal, "close second"),
                            alsoReady.AsObservable())
        .OnOtherError(Note(journal, "home"));
    trigger.OnNext(Rx::unit);
    other.OnNext(Rx::unit);
    Taken();
    errors.OnNext(Failure());
    EXPECT_EQ(Taken(), (Strings{"close first", "DeactivateLoading", "close second", "DeactivateWelcome",
                                "present std::runtime_error"}))
        << "each waiting transition closes, in the order it began, then the error is presented once";
    // Values for the abandoned waits must have no effect, or a screen would open over the one the
    // error leads to.
    ready.OnNext(1);
    alsoReady.OnNext(1);
    EXPECT_EQ(Taken(), Strings{}) << "neither opens";

    trigger.OnNext(Rx::unit);
    ready.OnNext(2);
    EXPECT_EQ(Taken(), (Strings{"ActivateLoading", "close first", "DeactivateLoading", "open first"}))
        << "the route itself goes on";
}

TEST_F(NavigatorTest, AnErrorAbortsOnlyTheTransitionsWaitingWhenItArrives) {
    navigator.Navigate(trigger.AsObservable(), Note(journal, "open"), Note(journal, "close"), ready.AsObservable(),
                       nullptr);
    // No transition is waiting yet, and the error is not kept for later ones: the trigger below
    // starts a route that opens as usual.
    errors.OnNext(Failure());
    Taken();
    trigger.OnNext(Rx::unit);
    ready.OnNext(1);
    EXPECT_EQ(Taken(), (Strings{"ActivateLoading", "close", "DeactivateLoading", "open"}));
}

TEST_F(NavigatorTest, AnErrorRaisedWhileTheWaitIsSubscribedAbortsIt) {
    // Defer runs its body at subscription, so the error arrives while the navigator is still
    // subscribing to the wait. The navigator must therefore be listening for errors before it
    // subscribes; if it missed this one, Never would keep the loading panel up for good.
    auto failing = Rx::Observable<int>::Defer([this] {
        errors.OnNext(Failure("the request failed at once"));
        return Rx::Observable<int>::Never();
    });
    navigator.Navigate(trigger.AsObservable(), Note(journal, "open"), Note(journal, "close"), failing, nullptr);
    Taken();
    trigger.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), (Strings{"ActivateLoading", "close", "DeactivateLoading"}));
}

TEST_F(NavigatorTest, AWaitThatEndsWithoutAValueAbandonsTheTransitionAsAnErrorDoes) {
    Rx::Subject<int> ends, endsToo;
    navigator
        .Navigate(trigger.AsObservable(), Note(journal, "open"), Note(journal, "close"), ends.AsObservable(), nullptr)
        .Navigate(other.AsObservable(), Note(journal, "open all"), Note(journal, "close all"),
                  {ready.AsObservable().AsUnit(), endsToo.AsObservable().AsUnit()});
    trigger.OnNext(Rx::unit);
    other.OnNext(Rx::unit);
    Taken();
    // A stream that completes without a value can no longer open the screen, so the transition
    // closes and the panel goes away, with nothing presented.
    ends.OnCompleted();
    EXPECT_EQ(Taken(), (Strings{"close", "DeactivateLoading"}));
    // Both streams of the list are needed, so the end of one settles the outcome, and the value
    // that `ready` gives afterwards opens nothing.
    endsToo.OnCompleted();
    EXPECT_EQ(Taken(), (Strings{"close all", "DeactivateLoading"})) << "at once, though the other stream still may";
    ready.OnNext(1);
    EXPECT_EQ(Taken(), Strings{});
}

// Handlers are tried in the order of registration. A CouldNotTrade is taken by the ShopException
// route ahead of it, yet the presenter still gets the error under its own type, "present
// CouldNotTrade". An error route runs its close action, if it has one, then presents the error,
// and holds its open action back until the presenter's accept callback is called.
TEST_F(NavigatorTest, TheFirstRegisteredTypeThatMatchesTakesTheErrorAndTheCatchAllComesLast) {
    navigator.OnError<ShopException>(Note(journal, "shop"), Note(journal, "close shop"))
        .OnError<CouldNotTrade>(Note(journal, "never: its base came first"))
        .OnError<NoConnectionError>(Note(journal, "recover"))
        .OnOtherError(Note(journal, "home"), Note(journal, "close all"));
    struct Case {
        std::exception_ptr error;
        Strings presented;
        const char* accepted;
    };
    const Case cases[] = {
        {MakeError<ShopException>("no shop"), {"close shop", "present ShopException"}, "shop"},
        {MakeError<CouldNotTrade>("body"), {"close shop", "present CouldNotTrade"}, "shop"},
        {MakeError<NoConnectionError>("https://ixtal/api/shop"), {"present NoConnectionError"}, "recover"},
        {Failure(), {"close all", "present std::runtime_error"}, "home"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presented.back());
        Taken();
        // Drops the callbacks of the previous case, so that the single one counted below belongs
        // to this error.
        presenter->accepts.clear();
        errors.OnNext(c.error);
        EXPECT_EQ(Taken(), c.presented) << "closed before it is presented, and presented once";
        ASSERT_EQ(presenter->accepts.size(), 1u);
        // Stands in for the user accepting the message; not until this call does the route's open
        // action write to the journal.
        presenter->accepts.front()();
        EXPECT_EQ(Taken(), Strings{c.accepted});
    }
}

// The first stream begins the transition without any visible change, the second raises the loading
// panel and switches the route's canvas on, and the third switches the other canvases off and
// finishes. The old screen's canvas thus stays on until the new one is ready.
TEST_F(NavigatorTest, TheThreeStreamRouteShowsTheLoadingPanelOnTheLaterEvent) {
    Rx::Subject<Rx::Unit> quitting, quitFinished;
    Rx::Subject<int> summaryReady;
    navigator.Navigate(quitting.AsObservable(), quitFinished.AsObservable(), summaryReady.AsObservable(),
                       Note(journal, "summary"), Note(journal, "close game"), general);
    general->SetActive(false);
    Taken();

    quitting.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), Strings{});
    EXPECT_EQ(Canvases(), (std::vector<bool>{false, true, true}));
    quitFinished.OnNext(Rx::unit);
    EXPECT_EQ(Taken(), Strings{"ActivateLoading"});
    EXPECT_EQ(Canvases(), (std::vector<bool>{true, true, true})) << "its canvas on, the others still on";
    summaryReady.OnNext(1);
    EXPECT_EQ(Canvases(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Taken(), (Strings{"close game", "DeactivateLoading", "summary"}));

    // In the other order, and aborted by an error.
    quitting.OnNext(Rx::unit);
    // The summary is ready before `quitFinished` has fired, and both are needed, so nothing opens
    // yet.
    summaryReady.OnNext(2);
    EXPECT_EQ(Taken(), Strings{}) << "the leave animation has not ended";
    errors.OnNext(Failure());
    EXPECT_EQ(Taken(), (Strings{"close game", "DeactivateLoading"}));
    // `quitFinished` raises the panel even with no transition waiting, which makes
    // "ActivateLoading" the one entry. The value 3 finds nothing to complete.
    quitFinished.OnNext(Rx::unit);
    summaryReady.OnNext(3);
    EXPECT_EQ(Taken(), Strings{"ActivateLoading"}) << "the abandoned transition does not open";
}

TEST_F(NavigatorTest, TheThreeStreamRouteIsAbandonedWhenAWaitedStreamEnds) {
    Rx::Subject<Rx::Unit> quitting, quitFinished;
    Rx::Subject<int> summaryReady;
    navigator.Navigate(quitting.AsObservable(), quitFinished.AsObservable(), summaryReady.AsObservable(),
                       Note(journal, "summary"), Note(journal, "close game"), general);
    Taken();
    quitting.OnNext(Rx::unit);
    // `quitFinished` has not fired, so the panel was never raised here; "DeactivateLoading" is
    // sent all the same, as abandoning a transition does not depend on how far it got.
    summaryReady.OnCompleted();
    EXPECT_EQ(Taken(), (Strings{"close game", "DeactivateLoading"}));
}

// An empty list has to give one value on subscription. A stream that just completed would count as
// a wait that ended without a value, and the route would be abandoned instead of opened.
TEST(NavigatorWaitForAllTest, NoStreamsIsWaitedForAtOnce) {
    int values = 0;
    Navigator::WaitForAll({}).Subscribe([&](Rx::Unit) { ++values; });
    EXPECT_EQ(values, 1);
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Coordination
