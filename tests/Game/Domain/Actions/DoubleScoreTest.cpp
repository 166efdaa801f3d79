/*
 * Runs the double-score effect on a fake clock whose frames count as one second each: a use goes
 * in through a subject, the action switches the shared score, and recorders log its start, end and
 * countdown. The tests check when both switches happen, what a held or frozen clock does to them,
 * and how two overlapping uses behave.
 */
#include "Game/Domain/Actions/DoubleScore.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Domain/RoundFakes.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Game::Domain::Actions {
namespace {

using namespace Domain::Testing;
using Korvane::Testing::Recorder;
using Floats = std::vector<float>;

// Observed in the order in which the power-up's presenter listens.
struct Doubling : FrameClock {
    Rx::Subject<Rx::Unit> uses;
    std::shared_ptr<Score> score = std::make_shared<Score>();
    // Members are built in order, after the base: timer, uses and score must exist before the
    // action takes them, and the recorders need the action.
    DoubleScore action{uses.AsObservable(), timer->GameTimeline(), score, 10};
    Recorder<Rx::Unit> started{action.OnActivated()};
    Recorder<Rx::Unit> ended{action.OnDeactivated()};
    Recorder<float> cooldown{action.OnCooldown()};

    void Use() { uses.OnNext(Rx::unit); }
};

TEST(DoubleScoreTest, DoublesForItsDurationOfGameTime) {
    Doubling d;
    d.Use();
    EXPECT_TRUE(d.score->DoubleScoreIsActive());
    EXPECT_EQ(d.started.Values().size(), 1u);
    EXPECT_EQ(d.score->Add(Word(LettersOf("CATS"))), 16);
    d.Frames(9);
    EXPECT_TRUE(d.score->DoubleScoreIsActive());
    EXPECT_TRUE(d.ended.Values().empty());
    d.Frames(1);
    EXPECT_FALSE(d.score->DoubleScoreIsActive());
    EXPECT_EQ(d.ended.Values().size(), 1u);
    // Add returns the running total: the doubled 16 plus a plain 8.
    EXPECT_EQ(d.score->Add(Word(LettersOf("CATS"))), 24);
    // The countdown is cut by the end itself, which is heard first.
    EXPECT_EQ(d.cooldown.Values(), (Floats{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(DoubleScoreTest, HeldGameTimeDoesNotCountButAFrozenClockDoes) {
    struct Case {
        const char* name;
        void (Timer::*hold)();
        void (Timer::*release)();
        int framesAfterRelease;
    };
    // With 10 s to run, 3 pass before the hold. Held game time ignores the next 30 frames, leaving
    // 7; the frozen clock lets them through, so the effect is over before the release.
    const Case cases[] = {
        {"game time held", &Timer::PauseGameTime, &Timer::UnpauseGameTime, 7},
        {"clock frozen", &Timer::PauseTimer, &Timer::UnpauseTimer, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Doubling d;
        d.Use();
        d.Frames(3);
        ((*d.timer).*c.hold)();
        d.Frames(30);
        ((*d.timer).*c.release)();
        int frames = 0;
        // The cap makes an end that never comes a wrong count instead of an endless loop.
        for (; d.ended.Values().empty() && frames < 100; ++frames) d.Frames(1);
        EXPECT_EQ(frames, c.framesAfterRelease);
        EXPECT_FALSE(d.score->DoubleScoreIsActive());
    }
}

TEST(DoubleScoreTest, ASecondUseStartsASecondCountdownAndTheFirstEndAlreadyEndsTheEffect) {
    Doubling d;
    d.Use();
    d.Frames(4);
    d.Use();
    EXPECT_EQ(d.started.Values().size(), 2u);
    // 4 + 6 frames reach the first use's end at 10 s; the second, begun at 4 s, ends at 14 s.
    d.Frames(6);
    EXPECT_EQ(d.ended.Values().size(), 1u);
    EXPECT_FALSE(d.score->DoubleScoreIsActive());
    d.Frames(4);
    EXPECT_EQ(d.ended.Values().size(), 2u);
    // Both countdowns were cut at the first end: the second one ran from 4 s to 10 s.
    EXPECT_EQ(d.cooldown.Values(), (Floats{0, 1, 2, 3, 4, 0, 5, 1, 6, 2, 7, 3, 8, 4, 9, 5}));
}

// With no recorder attached, the action itself has to keep the subscriptions that switch the
// score.
TEST(DoubleScoreTest, SwitchesTheScoreWithoutAnyListener) {
    FrameClock clock;
    Rx::Subject<Rx::Unit> uses;
    auto score = std::make_shared<Score>();
    DoubleScore action(uses.AsObservable(), clock.timer->GameTimeline(), score, 2);
    uses.OnNext(Rx::unit);
    EXPECT_TRUE(score->DoubleScoreIsActive());
    clock.Frames(2);
    EXPECT_FALSE(score->DoubleScoreIsActive());
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain::Actions
