/*
 * Runs small scene components inside a simulated host and checks what they leave on their objects.
 * They fit a panel into the screen's safe area, start an animation after a delay, show the frame
 * rate and apply performance settings. The tests set up the screen and the component's fields,
 * then advance time with RunFrame. When a field is set matters, because some components read their
 * values on activation and others in a frame.
 */
#include <gtest/gtest.h>

#include "Foundation/Utilities/CanvasAreaFixer.h"
#include "Foundation/Utilities/DelayAnimation.h"
#include "Foundation/Utilities/FpsDisplay.h"
#include "Foundation/Utilities/PerformanceOverride.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Generic {
namespace {

// One row of the table: the screen's safe area, the panel's anchors before, the two switches, and
// the anchors expected after.
struct FixerCase {
    std::string name;
    Engine::Rect safeArea;
    Engine::Vector2 anchorMin;
    Engine::Vector2 anchorMax;
    bool ignoreTop;
    bool ignoreBottom;
    Engine::Vector2 expectedMin;
    Engine::Vector2 expectedMax;
};

TEST(CanvasAreaFixerTest, FitsAFullScreenRectangleIntoTheSafeArea) {
    // On a screen 2340 high this area runs from 90 to 2250. The anchors become 90 / 2340 =
    // 0.0384615 and 2250 / 2340 = 0.9615385. An ignored side keeps its 0 or 1, and a panel that
    // does not span the full height is left alone.
    const Engine::Rect notched{0, 90, 1080, 2160};
    const FixerCase cases[] = {
        {"notched", notched, {0, 0}, {1, 1}, false, false, {0, 0.0384615f}, {1, 0.9615385f}},
        {"bottom ignored", notched, {0, 0}, {1, 1}, false, true, {0, 0}, {1, 0.9615385f}},
        {"top ignored", notched, {0, 0}, {1, 1}, true, false, {0, 0.0384615f}, {1, 1}},
        {"whole screen", {0, 0, 1080, 2340}, {0, 0}, {1, 1}, false, false, {0, 0}, {1, 1}},
        {"not stretched", notched, {0, 0}, {1, 0.5f}, false, false, {0, 0}, {1, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Host host;
        host.Screen().SetSize(1080, 2340);
        host.Screen().SetSafeArea(c.safeArea);
        auto panel = host.CreateObject("Panel");
        // The panel stays inactive until the fixer's switches are set, so they are in place when
        // it is activated.
        panel->SetActive(false);
        panel->Transform().SetAnchors(c.anchorMin, c.anchorMax);
        auto fixer = panel->AddComponent<CanvasAreaFixer>();
        fixer->ignoreSafeAreaTop = c.ignoreTop;
        fixer->ignoreSafeAreaBottom = c.ignoreBottom;
        panel->SetActive(true);
        host.RunFrame(0.016f);
        EXPECT_NEAR(panel->Transform().AnchorMin().x, c.expectedMin.x, 1e-5f);
        EXPECT_NEAR(panel->Transform().AnchorMin().y, c.expectedMin.y, 1e-5f);
        EXPECT_NEAR(panel->Transform().AnchorMax().x, c.expectedMax.x, 1e-5f);
        EXPECT_NEAR(panel->Transform().AnchorMax().y, c.expectedMax.y, 1e-5f);
    }
}

TEST(CanvasAreaFixerTest, WorksOutTheAnchorsWhenCreatedAndDoesNotFollowALaterChange) {
    Engine::Host host;
    host.Screen().SetSize(1000, 2000);
    host.Screen().SetSafeArea({0, 100, 1000, 1800});
    auto panel = host.CreateObject("Panel");
    panel->Transform().Stretch();
    auto fixer = panel->AddComponent<CanvasAreaFixer>();
    // Changed after the fixer was added to an active panel. The anchors still follow the first
    // area: 100 / 2000 = 0.05 and 1900 / 2000 = 0.95.
    host.Screen().SetSafeArea({0, 0, 1000, 2000});
    host.RunFrame(0.016f);
    EXPECT_NEAR(panel->Transform().AnchorMin().y, 0.05f, 1e-6f);
    EXPECT_NEAR(fixer->SafeAnchorMax().y, 0.95f, 1e-6f);
}

class DelayAnimationTest : public ::testing::Test {
protected:
    // The button is activated last, so the delay starts counting with its time and animator
    // already set.
    DelayAnimationTest() {
        auto button = host.CreateObject("Button");
        button->SetActive(false);
        animator = button->AddComponent<Ui::Animator>();
        delay = button->AddComponent<DelayAnimation>();
        delay->DelayTime = 2.0f;
        delay->animator = animator;
        button->SetActive(true);
    }
    Engine::Host host;
    std::shared_ptr<Ui::Animator> animator;
    std::shared_ptr<DelayAnimation> delay;
};

TEST_F(DelayAnimationTest, StartsTheIdleAnimationTheDelayAfterEachShowAndGoesBackToNormalOnRelease) {
    host.RunFrame(1.0f);
    EXPECT_TRUE(animator->TriggerHistory().empty());
    // The second frame brings the total to the delay of 2 seconds and fires PlayIdle. The two
    // pointer events then add one Normal each.
    host.RunFrame(1.0f);
    delay->OnPointerUp({});
    delay->OnPointerExit({});
    EXPECT_EQ(animator->TriggerHistory(), (std::vector<std::string>{"PlayIdle", "Normal", "Normal"}));
}

TEST_F(DelayAnimationTest, ADelayedStartNeverReachesADestroyedAnimator) {
    host.RunFrame(1.0f);
    animator->Destroy();
    // The total is 1.5 seconds after this frame and 2.5 after the next, so the delay runs out when
    // the animator is already gone. The test's own handle keeps its history readable.
    host.RunFrame(0.5f);
    host.RunFrame(1.0f);
    EXPECT_TRUE(animator->IsDestroyed());
    EXPECT_TRUE(animator->TriggerHistory().empty());
}

TEST_F(DelayAnimationTest, ADelayedStartIsDroppedWithItsComponent) {
    // Destroys the whole button before any time has passed. The 3 second frame would otherwise be
    // long enough to fire the trigger.
    delay->Object().DestroyImmediate();
    host.RunFrame(3.0f);
    EXPECT_TRUE(animator->TriggerHistory().empty());
}

TEST(FpsDisplayTest, SmoothsTheFrameTimeAndDrawsItsLabelOnlyInStagingBuilds) {
    Engine::Host host;
    host.Screen().SetSize(1080, 1920);
    auto display = host.CreateObject("Fps")->AddComponent<FpsDisplay>();
    EXPECT_TRUE(display->created);
    EXPECT_EQ(&display->Object().Scene(), &host.PersistentScene());
    host.RunFrame(0.1f);
    // A single frame of 0.1 s moves the smoothed time to just a tenth of that.
    EXPECT_NEAR(display->deltaTime, 0.01f, 1e-7f);
    EXPECT_FALSE(display->DrawLabel());

    FeatureToggles::TurnOn(Features::Staging);
    display->deltaTime = 0.02f;
    const auto label = display->DrawLabel();
    // The toggle is shared beyond this test, so it is turned off before the ASSERT, which would
    // leave the test at once on failure.
    FeatureToggles::TurnOff(Features::Staging);
    ASSERT_TRUE(label);
    // 0.02 s is 20 ms, and 1 / 0.02 gives 50 frames per second.
    EXPECT_EQ(label->text, "20.0 ms (50 fps)");
    EXPECT_EQ(label->fontSize, 38);
    EXPECT_EQ(label->rect, (Engine::Rect{0, 152, 1080, 38}));
    EXPECT_EQ(label->color, (Engine::Color{0, 0, 0.5f, 1}));
}

TEST(PerformanceOverrideTest, SetsTheFrameRateAndPhysicsSteppingWhenItStarts) {
    Engine::Host host;
    auto settings = host.CreateObject("Performance")->AddComponent<PerformanceOverride>();
    // Set after the component was added and still honoured, because the settings are applied in
    // the first frame.
    settings->TargetFps = 30;
    host.RunFrame(0.016f);
    EXPECT_EQ(host.Application().TargetFrameRate(), 30);
    EXPECT_EQ(host.Application().VSyncCount(), 0);
    EXPECT_FALSE(host.Application().PhysicsAutoSimulation());
}

}  // namespace
}  // namespace Korvane::Generic
