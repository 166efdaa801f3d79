/*
 * Covers what steers a round apart from its words: commands that hold, release, extend or quit the
 * clock, the choice between a free continue and a video on a warning, and the summary made at the
 * finish. The three groups share no state; each has a fixture that wires subjects to the action
 * and records what comes out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Domain/Actions/ClockCommands.h"
#include "Game/Domain/Actions/FreeContinue.h"
#include "Game/Domain/Actions/RoundFinish.h"
#include "Game/Domain/RoundFakes.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Domain::Actions {
namespace {

using namespace Domain::Testing;
using Korvane::Testing::Recorder;
using Guesses = std::vector<GuessSummary>;

struct Controlled : FrameClock {
    Controlled() : FrameClock(10) {
        // The body runs once the 10 s timer, the subjects and the recorders exist, and the four
        // subscriptions are gathered so that one Dispose ends them.
        bindings.Add(Pause::SubscribePauseAction(pause.AsObservable(), timer));
        bindings.Add(Unpause::SubscribeUnpauseAction(unpause.AsObservable(), timer));
        bindings.Add(Quit::SubscribeQuit(quit.AsObservable(), timer));
        bindings.Add(ExtendTime::SubscribeExtendTime(extend.AsObservable(), timer, 15));
    }
    // Cuts the commands off while the subjects they listen to are still alive.
    ~Controlled() { bindings.Dispose(); }

    Rx::Subject<Rx::Unit> pause, unpause, quit, extend;
    Rx::CompositeDisposable bindings;
    Recorder<float> elapsed{timer->OnTimerUpdated()};
    Recorder<Rx::Unit> timeUp{timer->OnTimeIsUp()};
};

TEST(ClockCommandsTest, HoldsAreFlagsThatOneReleaseUndoes) {
    Controlled c;
    c.pause.OnNext(Rx::unit);
    c.pause.OnNext(Rx::unit);
    c.Frames(2);
    EXPECT_TRUE(c.elapsed.Values().empty());
    // Were holds counted, this one release would leave the second pause in force and no time would
    // pass.
    c.unpause.OnNext(Rx::unit);
    c.Frames(1);
    EXPECT_EQ(c.elapsed.Values(), std::vector<float>{1});
}

TEST(ClockCommandsTest, QuitEndsTheClockWithoutTimeUp) {
    Controlled c;
    c.Frames(3);
    c.quit.OnNext(Rx::unit);
    // 3 + 20 frames go well past the 10 s limit, so a clock still running would have reported time
    // up.
    c.Frames(20);
    EXPECT_TRUE(c.timeUp.Values().empty());
    EXPECT_TRUE(c.timeUp.Completed());
}

TEST(ClockCommandsTest, ExtraTimeRaisesTheLimitAlsoWhileGameTimeIsHeld) {
    Controlled c;
    c.Frames(9);
    c.pause.OnNext(Rx::unit);
    c.extend.OnNext(Rx::unit);
    c.unpause.OnNext(Rx::unit);
    // The limit is now 10 + 15 = 25 s: 9 + 15 frames stop at 24, and one more reaches it.
    c.Frames(15);
    EXPECT_TRUE(c.timeUp.Values().empty());
    c.Frames(1);
    EXPECT_EQ(c.timeUp.Values().size(), 1u);
}

struct Offering {
    Rx::Subject<Rx::Unit> warning;
    std::shared_ptr<FakeAdsDisabler> ads = std::make_shared<FakeAdsDisabler>();
    std::shared_ptr<FakeFreeContinueService> continues = std::make_shared<FakeFreeContinueService>();
    FreeContinue offer{warning.AsObservable(), ads, continues};
    Recorder<Rx::Unit> free{offer.OnFreeContinue()};
    Recorder<Rx::Unit> video{offer.OnVideoReward()};
};

struct OfferCase {
    std::string name;
    bool adsFree;
    int amount;
    bool free;
    bool video;
};

TEST(FreeContinueTest, OffersTheFreeContinueOnlyToAnAdsFreePlayerWithSomeLeft) {
    // For an ads-free player the amount decides: above 0 the free offer, exactly 0 the video,
    // below 0 neither. With ads the video comes whether 5 are left or none.
    const OfferCase cases[] = {
        {"ads-free with 2", true, 2, true, false},    {"ads-free with 1", true, 1, true, false},
        {"ads-free with none", true, 0, false, true}, {"ads-free with a negative amount", true, -1, false, false},
        {"with ads and 5", false, 5, false, true},    {"with ads and none", false, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Offering o;
        o.ads->adsFree = c.adsFree;
        o.continues->amount = c.amount;
        o.warning.OnNext(Rx::unit);
        EXPECT_EQ(o.free.Values().size(), c.free ? 1u : 0u);
        EXPECT_EQ(o.video.Values().size(), c.video ? 1u : 0u);
        // Making the offer must not use up a continue.
        EXPECT_EQ(o.continues->consumed, 0);
    }
}

TEST(FreeContinueTest, ReadsTheServicesAtTheMomentOfTheWarning) {
    Offering o;
    // The fakes' starting state leads to the video; after the change the same action gives the
    // free offer.
    o.warning.OnNext(Rx::unit);
    o.ads->adsFree = true;
    o.continues->amount = 3;
    EXPECT_TRUE(o.offer.HasFreeContinues());
    o.warning.OnNext(Rx::unit);
    EXPECT_EQ(o.video.Values().size(), 1u);
    EXPECT_EQ(o.free.Values().size(), 1u);
}

struct Finishing {
    Rx::Subject<Rx::Unit> finish;
    Rx::Subject<int> score;
    Rx::Subject<Guesses> guesses;
    RoundFinish action{finish.AsObservable(), score.AsObservable(), guesses.AsObservable()};
    Recorder<RoundSummary> summaries{action.OnFinish()};
};

TEST(RoundFinishTest, AFinishBeforeAnyValueGivesNothing) {
    Finishing f;
    f.finish.OnNext(Rx::unit);
    // A finish is answered even before the other subjects have sent anything, with a total of 0
    // and no words.
    EXPECT_EQ(f.summaries.Values(), (std::vector<RoundSummary>{{0, {}}}));
}

TEST(RoundFinishTest, EveryFinishTakesTheLatestTotalAndWords) {
    Finishing f;
    Recorder<RoundSummary> shared(f.action.OnFinish());
    f.score.OnNext(8);
    f.guesses.OnNext({GuessSummary("CATS", 8)});
    f.finish.OnNext(Rx::unit);
    f.score.OnNext(24);
    f.guesses.OnNext({GuessSummary("CATS", 8), GuessSummary("CORE", 8)});
    f.finish.OnNext(Rx::unit);
    // The total is taken as sent, not added up: two words of 8 make 16, yet the summary says 24.
    const std::vector<RoundSummary> expected = {{8, {GuessSummary("CATS", 8)}},
                                                {24, {GuessSummary("CATS", 8), GuessSummary("CORE", 8)}}};
    EXPECT_EQ(f.summaries.Values(), expected);
    EXPECT_EQ(shared.Values(), expected);
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain::Actions
