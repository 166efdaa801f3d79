/*
 * Checks two ways of sending a skeleton graphic back to its starting animation. Each test puts the
 * tracks into some state, resets, and reads the pose before and after time moves on. The pose
 * right after the reset matters as much as the later one, since nothing of the old animation may
 * remain visible.
 */
#include "Foundation/Utilities/SkeletonExtensions.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Host.h"

namespace {

using Korvane::Ui::SkeletonGraphic;

// "puff" lasts 1 second and "drift" 3, which the pose times in the tests build on.
std::shared_ptr<SkeletonGraphic> Graphic(Korvane::Engine::Host& host) {
    auto graphic = host.CreateObject("Smoke")->AddComponent<SkeletonGraphic>();
    graphic->AddAnimationData("puff", 1.0f);
    graphic->AddAnimationData("drift", 3.0f);
    graphic->SetStartingAnimation("puff");
    return graphic;
}

TEST(SkeletonExtensionsTest, ResetAnimationShowsTheStartingAnimationsFirstPoseAtOnceAndPlaysItOnce) {
    Korvane::Engine::Host host;
    auto graphic = Graphic(host);
    auto& state = graphic->AnimationState();
    state.SetAnimation(0, "drift", true);
    state.SetAnimation(1, "drift", true);
    graphic->Update(1.5f);

    SkeletonExtensions::ResetAnimation(*graphic, false, 0.0f);
    EXPECT_EQ(graphic->PoseAnimation(0), "puff");
    EXPECT_FLOAT_EQ(graphic->PoseTime(0), 0.0f);
    EXPECT_EQ(graphic->PoseAnimation(1), "");  // emptied
    // Two seconds pass, twice the length of "puff". It does not loop, so it stops at its end, 1.0.
    for (int i = 0; i < 4; ++i) host.RunFrame(0.5f);
    EXPECT_EQ(graphic->PoseAnimation(0), "puff");
    EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
    EXPECT_FLOAT_EQ(graphic->PoseTime(0), 1.0f);
}

TEST(SkeletonExtensionsTest, ResetAnimationWaitsItsDelayBeforeTheStartingAnimation) {
    Korvane::Engine::Host host;
    auto graphic = Graphic(host);
    SkeletonExtensions::ResetAnimation(*graphic, true, 0.5f);
    EXPECT_EQ(graphic->PoseAnimation(0), "");
    // 0.5 of the 0.75 seconds go to the delay, which leaves "puff" at 0.25.
    graphic->Update(0.75f);
    EXPECT_EQ(graphic->PoseAnimation(0), "puff");
    EXPECT_FLOAT_EQ(graphic->PoseTime(0), 0.25f);
}

TEST(SkeletonExtensionsTest, ResetAnimationSmoothReplacesTrackZeroAndKeepsWhatIsQueuedElsewhereEmpty) {
    Korvane::Engine::Host host;
    auto graphic = Graphic(host);
    auto& state = graphic->AnimationState();
    state.SetAnimation(0, "drift", false);
    // Queued behind the running animation. The reset has to drop it, or it would follow "puff".
    state.AddAnimation(0, "drift", false, 0.0f);
    state.SetAnimation(1, "drift", true);
    SkeletonExtensions::ResetAnimationSmooth(*graphic, true);
    EXPECT_EQ(graphic->PoseAnimation(0), "puff");
    EXPECT_EQ(state.QueuedCount(0), 0u);
    EXPECT_EQ(graphic->PoseAnimation(1), "");
    // Two full rounds of 1 second and half of a third.
    graphic->Update(2.5f);
    EXPECT_FLOAT_EQ(graphic->PoseTime(0), 0.5f);  // looping
}

}  // namespace
