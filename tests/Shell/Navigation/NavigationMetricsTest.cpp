#include "Shell/Navigation/NavigationMetrics.h"

#include <gtest/gtest.h>

#include <memory>

#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Shell::Navigation {
namespace {

using Analytics::Data::Properties;

TEST(NavigationMetricsTest, TheMatchSummaryVisitNamesWhereItCameFromAsText) {
    struct Case {
        NavigationMetrics::FromLocation from;
        const char* sent;
    };
    for (const auto& c : {Case{NavigationMetrics::FromLocation::gameplay, "gameplay"},
                          Case{NavigationMetrics::FromLocation::matchesList, "matchesList"}}) {
        SCOPED_TRACE(c.sent);
        auto service = std::make_shared<Tallorin::Testing::RecordingMetricsService>();
        NavigationMetrics(service).NavigateToMatchSummary(c.from);
        ASSERT_EQ(service->events.size(), 1u);
        EXPECT_EQ(service->events[0].name, "nav_match_summary");
        EXPECT_EQ(service->events[0].properties.Data(), (Properties::Map{{"from_location", std::string(c.sent)}}));
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Navigation
