/*
 * Attaches the splash trigger to an object in an engine host and checks that it publishes one
 * splash event, without properties, when the engine's first frame starts it.
 */
#include "Shell/Navigation/SplashTrigger.h"

#include <gtest/gtest.h>

#include <memory>

#include "Platform/Engine/Host.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Shell::Navigation {
namespace {

TEST(SplashTriggerTest, TheSplashVisitIsRecordedOnceWhenTheEngineStartsIt) {
    Engine::Host host;
    auto metrics = std::make_shared<Tallorin::Testing::RecordingMetricsService>();
    auto trigger = host.CreateObject("Splash")->AddComponent<SplashTrigger>();
    // Must be set before the first frame, which is when the trigger uses it.
    trigger->MetricsService = metrics;
    EXPECT_TRUE(metrics->events.empty()) << "not before the engine starts it";
    host.RunFrame(0.0f);
    host.RunFrame(0.1f);
    ASSERT_EQ(metrics->events.size(), 1u);
    EXPECT_EQ(metrics->events[0].name, "cnv_splash");
    EXPECT_TRUE(metrics->events[0].properties.Data().empty());
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Navigation
