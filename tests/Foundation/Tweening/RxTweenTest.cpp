/*
 * Drives tweens, timers and numeric stream operators with a simulated host, where time moves only
 * when RunFrame is called with a chosen delta. A host must exist before a stream that depends on
 * frames is subscribed, and each test creates its own. Recorders subscribe at construction, so
 * values emitted before the first frame can be told from those made by frames.
 */
#include "Foundation/Tweening/RxTween.h"

#include <gtest/gtest.h>

#include <vector>

#include "Foundation/Tweening/RxMath.h"
#include "Foundation/Tweening/TimeFactory.h"
#include "Platform/Engine/Host.h"
#include "Support/Recorder.h"

namespace Korvane::Utilities::Rx {
namespace {

using Testing::Recorder;

// ASSERT_EQ leaves only this helper, not the calling test, but it keeps the loop from reading past
// the shorter vector. The tolerance absorbs float rounding.
void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "at " << i;
}

TEST(RxTweenTest, MakesOneEasedValueAFrameEndingExactlyAtTheFinalValue) {
    Engine::Host host;
    const auto identity = [](float p) { return p; };
    struct Case {
        float duration;
        std::vector<float> expected;
    };
    // Frames last 0.25. With duration 0.6 the progress is 0.25 / 0.6, giving 4.17, then 0.5 / 0.6,
    // giving 8.33; the third frame at 0.75 is past the end and is held to exactly 10.
    const Case cases[] = {
        {1.0f, {2.5f, 5.0f, 7.5f, 10.0f}},
        {0.6f, {4.1666665f, 8.333333f, 10.0f}},
        {0.0f, {10.0f}},  // no length: at the end on the first frame, no division by zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        Recorder<float> tween(RxTween::Make<float>(0.0f, 10.0f, c.duration, identity));
        EXPECT_TRUE(tween.Values().empty());
        // Six frames make 1.5 seconds, longer than the longest case, so a value sent after the end
        // would show up as a wrong count.
        for (int i = 0; i < 6; ++i) host.RunFrame(0.25f);
        ExpectValues(tween.Values(), c.expected);
        EXPECT_TRUE(tween.Completed());
    }
}

TEST(RxTweenTest, InterpolatesVectorsAndColoursComponentByComponent) {
    Engine::Host host;
    Recorder<Engine::Color> tween(
        RxTween::Make<Engine::Color>({0, 0, 0, 1}, {1, 0.5f, 0, 0}, 1.0f, [](float p) { return p; }));
    // Half of the duration gives progress 0.5: red goes from 0 to 0.5, green from 0 to 0.25 and
    // alpha from 1 down to 0.5. These numbers are exact in binary, so plain equality works.
    host.RunFrame(0.5f);
    ASSERT_EQ(tween.Values().size(), 1u);
    EXPECT_EQ(tween.Values()[0], (Engine::Color{0.5f, 0.25f, 0.0f, 0.5f}));
    EXPECT_EQ(RxTween::ComputeValue(Engine::Vector3{1, 2, 3}, {3, 2, 1}, 0.5f), (Engine::Vector3{2, 2, 2}));
}

TEST(RxTweenTest, TimerGivesTheLastTimeBelowTheSpanAndBeginWithRepeatsItsValue) {
    Engine::Host host;
    Recorder<float> timer(RxTween::Timer(0.5));
    Recorder<int> begin(RxTween::BeginWith<int>(7, 0.5));
    Recorder<float> immediate(RxTween::Timer(0.0));
    // BeginWith sends its value on subscription, before any frame has run.
    EXPECT_EQ(begin.Values(), (std::vector<int>{7}));
    host.RunFrame(0.2f);
    ExpectValues(immediate.Values(), {0.0f});
    host.RunFrame(0.2f);
    EXPECT_TRUE(timer.Values().empty());
    // Elapsed time goes 0.2, 0.4, 0.6. Only the third frame passes the span of 0.5, and the timer
    // then gives 0.4, the last time still below it. BeginWith repeats its 7 at the same moment.
    host.RunFrame(0.2f);
    ExpectValues(timer.Values(), {0.4f});
    EXPECT_TRUE(timer.Completed());
    EXPECT_EQ(begin.Values(), (std::vector<int>{7, 7}));
    EXPECT_TRUE(begin.Completed());
}

TEST(RxTweenTest, TheSharedTimelineFollowsTheCurrentHost) {
    std::vector<float> seen;
    // Each pass builds a new host and destroys the old one, so a timeline tied to the first host
    // would miss 0.3. The subscription is disposed while its host is still alive.
    for (float delta : {0.1f, 0.3f}) {
        Engine::Host host;
        auto subscription = RxTween::Timeline().Subscribe([&](float d) { seen.push_back(d); });
        host.RunFrame(delta);
        subscription.Dispose();
    }
    EXPECT_EQ(seen, (std::vector<float>{0.1f, 0.3f}));
}

TEST(TimeFactoryTest, TimerCountsElapsedTimeUpToItsEnd) {
    Engine::Host host;
    Recorder<std::pair<float, float>> timer(TimeFactory::Timer(0.5f));
    Recorder<std::pair<float, float>> none(TimeFactory::Timer(0.0f));
    // The elapsed time starts at 0 on the first frame, so the values are 0, 0.2 and 0.4. The
    // fourth would be 0.6, past 0.5, and adds nothing. A zero length completes without a value.
    for (int i = 0; i < 4; ++i) host.RunFrame(0.2f);
    ASSERT_EQ(timer.Values().size(), 3u);
    EXPECT_FLOAT_EQ(timer.Values()[0].first, 0.0f);
    EXPECT_FLOAT_EQ(timer.Values()[1].first, 0.2f);
    EXPECT_FLOAT_EQ(timer.Values()[2].first, 0.4f);
    EXPECT_FLOAT_EQ(timer.Values()[2].second, 0.5f);
    EXPECT_TRUE(timer.Completed());
    EXPECT_TRUE(none.Values().empty());
    EXPECT_TRUE(none.Completed());
}

TEST(TimeFactoryTest, AccumTimelinePairsEachDeltaWithTheRunningSum) {
    Engine::Host host;
    Recorder<std::pair<float, float>> accum(TimeFactory::AccumTimeline());
    host.RunFrame(0.25f);
    host.RunFrame(0.5f);
    EXPECT_EQ(accum.Values(), (std::vector<std::pair<float, float>>{{0.25f, 0.25f}, {0.5f, 0.75f}}));
}

TEST(RxMathTest, DerivesAndIntegratesPairsOfConsecutiveValues) {
    ::Korvane::Rx::Subject<float> xs;
    ::Korvane::Rx::Subject<float> ts;
    Recorder<float> derived(RxMath::Derive(xs.AsObservable(), ts.AsObservable()));
    Recorder<float> withDelta(RxMath::DeriveWithDelta(xs.AsObservable(), 0.5f));
    Recorder<float> integrated(RxMath::IntegrateWithDelta(xs.AsObservable(), 0.5f));
    // All of xs arrives before the first of ts, so Derive has to hold values until their partners
    // come. It gives (3 - 1) / (1 - 0) = 2 and (7 - 3) / (3 - 1) = 2. With the fixed delta the
    // results are 2 / 0.5 = 4 and 4 / 0.5 = 8.
    for (float x : {1.0f, 3.0f, 7.0f}) xs.OnNext(x);
    for (float t : {0.0f, 1.0f, 3.0f}) ts.OnNext(t);
    EXPECT_EQ(derived.Values(), (std::vector<float>{2.0f, 2.0f}));
    EXPECT_EQ(withDelta.Values(), (std::vector<float>{4.0f, 8.0f}));
    EXPECT_EQ(integrated.Values(), (std::vector<float>{1.0f, 3.0f}));
}

}  // namespace
}  // namespace Korvane::Utilities::Rx
