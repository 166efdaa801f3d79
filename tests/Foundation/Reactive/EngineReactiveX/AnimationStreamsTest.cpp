/*
 * Checks the streams built on engine animations and buttons. The animation tests play a clip, move
 * time forward with frames and record when the stream yields its single unit and completes. The
 * end of a clip is reported through an event placed on the clip itself and a trigger component on
 * the object, so clips and objects shared by several streams must not collect duplicates. The
 * button tests cover throttled clicks and clicks mapped to a fixed value.
 */
#include "Foundation/Reactive/EngineReactiveX/AnimationStreams.h"

#include <gtest/gtest.h>

#include "Foundation/Reactive/EngineReactiveX/ButtonExtensions.h"
#include "Foundation/Reactive/EngineReactiveX/Observables/AnimationObservable.h"
#include "Foundation/Utilities/EngineUIExtensions.h"
#include "Platform/Engine/Host.h"
#include "Support/Recorder.h"

namespace Korvane::EngineReactiveX {
namespace {

using Testing::Recorder;

// The object has two clips, so that one can interrupt the other: Open lasts half a second and
// Shake one second. The Open clip is kept in a member so that its events can be inspected.
class AnimationStreamsTest : public ::testing::Test {
protected:
    AnimationStreamsTest() {
        animation = host.CreateObject("Chest")->AddComponent<Ui::Animation>();
        open = std::make_shared<Ui::AnimationClip>("Open", 0.5f);
        animation->AddClip(std::make_shared<Ui::AnimationClip>("Shake", 1.0f));
        animation->AddClip(open);
    }
    Engine::Host host;
    std::shared_ptr<Ui::Animation> animation;
    Ui::AnimationClipPtr open;
};

TEST_F(AnimationStreamsTest, PlaysTheClipAndYieldsOneUnitWhenItReachesItsEnd) {
    // Another clip is already running, which shows that playing through the stream replaces it.
    animation->Play("Shake");
    Recorder<Rx::Unit> ended(EngineRxExtensions::PlayAsObservable(animation, "Open"));
    EXPECT_TRUE(animation->IsPlaying("Open"));
    EXPECT_FALSE(animation->IsPlaying("Shake"));
    // Two frames of 0.25 s reach the end of the 0.5 s clip exactly, so nothing may arrive after
    // the first.
    host.RunFrame(0.25f);
    EXPECT_TRUE(ended.Values().empty());
    host.RunFrame(0.25f);
    EXPECT_EQ(ended.Values().size(), 1u);
    EXPECT_TRUE(ended.Completed());
}

TEST_F(AnimationStreamsTest, AMissingClipGoesOnAtOnceAndPlaysNothing) {
    // Clip names are case-sensitive, so "open" does not find "Open". The stream yields its unit at
    // once, and whatever is chained after it can go on.
    Recorder<Rx::Unit> ended(EngineRxExtensions::PlayAsObservable(animation, "open"));
    EXPECT_EQ(ended.Values().size(), 1u);
    EXPECT_TRUE(ended.Completed());
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationStreamsTest, PutsOneEndEventOnASharedClipAndOneTriggerOnTheObject) {
    Observables::AnimationObservable first(open, animation);
    // The second stream must find the event and the trigger left by the first. A duplicate event
    // would report one ending twice.
    Observables::AnimationObservable second(open, animation);
    EXPECT_EQ(open->Events(), (std::vector<Ui::AnimationEvent>{{0.5f, "RxEnd"}}));
    EXPECT_EQ(animation->Object().GetComponents<Observables::ObservableAnimationTrigger>().size(), 1u);
}

TEST_F(AnimationStreamsTest, AClipStoppedBeforeItsEndYieldsNothingUntilALaterPlaybackReachesIt) {
    Recorder<Rx::Unit> ended(EngineRxExtensions::PlayAsObservable(animation, "Open"));
    host.RunFrame(0.25f);
    animation->Play("Shake");
    // By now more time has passed than Open lasts, but it was Shake that played, so no end is
    // reported. The subscription stays alive and gets its unit from the later playback.
    host.RunFrame(0.5f);
    EXPECT_TRUE(ended.Values().empty());
    animation->Play("Open");
    host.RunFrame(0.5f);
    EXPECT_EQ(ended.Values().size(), 1u);
}

TEST_F(AnimationStreamsTest, EndsWithoutAValueWhenTheObjectIsDestroyed) {
    Recorder<Rx::Unit> ended(EngineRxExtensions::PlayAsObservable(animation, "Open"));
    // This stream is made while the object exists but subscribed only after its destruction, and
    // it must complete then instead of waiting for an end that cannot come.
    auto stream = EngineRxExtensions::PlayAsObservable(animation, "Open");
    animation->Object().DestroyImmediate();
    EXPECT_TRUE(ended.Completed());
    EXPECT_TRUE(ended.Values().empty());
    Recorder<Rx::Unit> late(stream);
    EXPECT_TRUE(late.Completed());
}

TEST(ButtonStreamsTest, ThrottledClicksPassOnlyOutsideTheWindowOfTheLastPassedOne) {
    Engine::Host host;
    auto button = host.CreateObject("Buy")->AddComponent<Ui::Button>();
    Recorder<Rx::Unit> clicks(ButtonExtensions::OnClickThrottleFirst(*button));
    // The default window lets the clicks at 0 and 1.2 s pass and drops the one at 0.5 s. With 400
    // ms all three pass, as the gaps are 0.5 and 0.7 s.
    Recorder<Rx::Unit> quick(ButtonExtensions::OnClickThrottleFirst(*button, std::chrono::milliseconds(400)));
    button->Click();  // 0 s
    host.RunFrame(0.5f);
    button->Click();  // 0.5 s
    host.RunFrame(0.7f);
    button->Click();  // 1.2 s
    EXPECT_EQ(clicks.Values().size(), 2u);
    EXPECT_EQ(quick.Values().size(), 3u);
}

TEST(ButtonStreamsTest, EachClickGivesTheFixedValueToEverySubscriberUntilItDisposes) {
    Engine::Host host;
    auto button = host.CreateObject("Shop")->AddComponent<Ui::Button>();
    auto stream = Generic::EngineUIExtensions::OnClickAsObservable(*button, 3);
    Recorder<int> first(stream);
    Recorder<int> second(stream);
    button->Click();
    // The click after both disposals must reach neither recorder, and the button must have no
    // listener left.
    first.Dispose();
    second.Dispose();
    button->Click();
    EXPECT_EQ(first.Values(), (std::vector<int>{3}));
    EXPECT_EQ(second.Values(), (std::vector<int>{3}));
    EXPECT_FALSE(button->OnClick().HasListeners());
}

}  // namespace
}  // namespace Korvane::EngineReactiveX
