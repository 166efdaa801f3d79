/*
 * Runs tweener components on objects of a simulated scene and checks both the values they emit and
 * what they apply to images, transforms and canvas groups. A play sends its start value at once,
 * sends it again when the start delay is over, and then one eased value a frame. Most expected
 * lists follow from that pattern and the frame length. Settings have to be in place before the
 * object becomes active, since a tweener may start playing as it awakes.
 */
#include "Foundation/Tweening/Tweeners.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/Host.h"
#include "Support/Recorder.h"

namespace Korvane::Rx::EngineDelivery::Widgets {
namespace {

using Testing::Recorder;

// A size mismatch returns from this helper alone, so the checks that follow the call still run.
void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "at " << i;
}

// A tweener set up in the scene before it awakes, as scene components are.
template <class T>
std::shared_ptr<T> Place(Engine::Host& host, void (*setup)(T&)) {
    auto object = host.CreateObject("Tweened");
    object->SetActive(false);
    // The alpha tests read their result from this image's colour.
    object->AddComponent<Ui::Image>();
    auto tweener = object->AddComponent<T>();
    // Keeps activation from starting a play, so each test decides when the first one begins. The
    // setup function runs later and may override this.
    tweener->playOnAwake = false;
    setup(*tweener);
    object->SetActive(true);
    return tweener;
}

TEST(TweenerTest, APingPongHoldsTheStartThroughTheDelayThenRisesAndFalls) {
    Engine::Host host;
    auto tweener = Place<AlphaTweener>(host, [](AlphaTweener& t) { t.pingPong = true; });
    auto playing = tweener->Play();  // a tween passes values only while its tweener plays
    Recorder<float> values(tweener->Tween());
    ExpectValues(values.Values(), {0.0f});
    // One frame ends the delay, four rise and four fall, so nine frames suffice. The other three
    // would reveal values sent after the end. The peak of 1 appears once, not once for each leg.
    for (int i = 0; i < 12; ++i) host.RunFrame(0.25f);
    ExpectValues(values.Values(), {0, 0, 0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f});
    EXPECT_TRUE(values.Completed());
}

TEST(TweenerTest, ALoopAppliesTheStartAndTheDelayOnceAndRepeatsTheLegs) {
    Engine::Host host;
    auto tweener = Place<AlphaTweener>(host, [](AlphaTweener& t) {
        t.pingPong = true;
        t.loop = true;
        t.duration = 0.5f;
        t.startDelay = 0.5f;
    });
    // Reads the alpha back from the image on every emission, so the list shows what was applied
    // and not just what was computed.
    Recorder<float> values(
        tweener->Play().Select([&](Unit) { return tweener->GetComponent<Ui::Image>()->GetColor().a; }));
    // The start value comes on subscription and the delay of 0.5 ends on the second frame. From
    // then on each frame moves by 0.25 / 0.5 = 0.5, so the remaining eight frames hold two full
    // rounds without another delay.
    for (int i = 0; i < 10; ++i) host.RunFrame(0.25f);
    ExpectValues(values.Values(), {0, 0, 0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0});
    EXPECT_FALSE(values.Ended());
}

TEST(TweenerTest, StopEndsTheTweenBeforeItsNextValueAndStopsEveryRunningPlay) {
    Engine::Host host;
    auto tweener = Place<AlphaTweener>(host, [](AlphaTweener&) {});
    auto image = tweener->GetComponent<Ui::Image>();
    Recorder<Unit> first(tweener->Play());
    host.RunFrame(0.25f);
    host.RunFrame(0.25f);
    tweener->PlayWithSubscription();  // a second tween beside the first
    // Both plays write the image in this frame: the first has reached 0.5, then the second writes
    // its start value 0 over it.
    host.RunFrame(0.25f);
    tweener->Stop();
    // Frames after Stop give both plays a chance to go on; the count of 4 and the alpha of 0 show
    // that neither did.
    host.RunFrame(0.25f);
    host.RunFrame(0.25f);
    EXPECT_TRUE(first.Completed());
    EXPECT_EQ(first.Values().size(), 4u);        // start, end of the delay, two eased values
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);  // the second play was at its start when stopped
    EXPECT_FALSE(tweener->IsPlaying());
}

TEST(TweenerTest, PlaysOnAwakeAndOnTheFrameAfterPlayNowIsSet) {
    Engine::Host host;
    auto object = host.CreateObject("Scaled");
    auto scale = object->AddComponent<ScaleTweener>();
    // The object is active, so the tweener began playing when it was added. The first frame ends
    // the delay and the next two cover the tween, reaching 1.5.
    host.RunFrame(0.5f);
    host.RunFrame(0.5f);
    host.RunFrame(0.5f);
    EXPECT_EQ(object->Transform().LocalScale(), (Engine::Vector3{1.5f, 1.5f, 1.5f}));
    // Setting the flag does nothing by itself. The next frame notices it, clears it and restarts
    // from the start scale of 1.
    scale->playNow = true;
    host.RunFrame(0.5f);
    EXPECT_EQ(object->Transform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(scale->playNow);
}

TEST(TweenerTest, ARotationTweenerUnderATurnedParentChangesOnlyTheLocalZAngle) {
    Engine::Host host;
    auto parent = host.CreateObject("Parent");
    parent->Transform().SetLocalEulerAngles({0, 0, 30});
    auto child = parent->CreateChild("Child");
    child->Transform().SetLocalEulerAngles({10, 20, 0});
    // The child is inactive while from and to are set, because this tweener plays on awake and
    // would otherwise start with its defaults.
    child->SetActive(false);
    auto rotation = child->AddComponent<RotationTweener>();
    rotation->from = 0;
    rotation->to = 90;
    child->SetActive(true);
    for (int i = 0; i < 3; ++i) host.RunFrame(0.5f);
    EXPECT_EQ(child->Transform().LocalEulerAngles(), (Engine::Vector3{10, 20, 90}));
    // The parent's 30 plus the local 90 gives 120. Had the tween set the world angle, the local z
    // would have ended at 60.
    EXPECT_FLOAT_EQ(child->Transform().WorldRotationZ(), 120.0f);
}

TEST(TweenerTest, ATweenOfADestroyedTweenerEndsAndAppliesNothing) {
    Engine::Host host;
    auto tweener = Place<CanvasGroupTweener>(host, [](CanvasGroupTweener&) {});
    auto group = tweener->Object().AddComponent<Ui::CanvasGroup>();
    Recorder<Unit> played(tweener->Play());
    host.RunFrame(0.25f);
    host.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    tweener->Object().DestroyImmediate();
    // The tween notices the destruction on this frame: it completes, and the alpha stays at the
    // 0.25 applied before. The pointer group keeps the component readable.
    host.RunFrame(0.25f);
    EXPECT_TRUE(played.Completed());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
}

TEST(TweenerTest, TheDefaultCurveIsAStraightLineAndACurveWithoutKeysHoldsTheStart) {
    const auto line = FloatTweener::CurveToFunction(Engine::AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}}));
    EXPECT_NEAR(line(0.3f), 0.3f, 1e-6f);
    // This curve runs over times 0 to 2, so progress is scaled to its length: 0.5 is read at time
    // 1 and gives 0.5. Reading at time 0.5 would give 0.25.
    const auto stretched = FloatTweener::CurveToFunction(Engine::AnimationCurve::Linear(0, 0, 2, 1));
    EXPECT_NEAR(stretched(0.5f), 0.5f, 1e-6f);
    EXPECT_EQ(FloatTweener::CurveToFunction(Engine::AnimationCurve())(0.7f), 0.0f);
}

}  // namespace
}  // namespace Korvane::Rx::EngineDelivery::Widgets
