/*
 * Checks three small parts of the analytics code: the required-key test of an event, the loader of
 * the configuration file and the publishing of a metric without properties. The loader takes no
 * path, so its fixture moves the whole process into a temporary directory and back, which makes
 * the working directory state shared with anything else running in this process. The metric test
 * calls the short form of publish and looks at what reaches the two-argument override.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "Analytics/Event/AnalyticEvent.h"
#include "Analytics/Helper/LoadAnalyticsConfig.h"
#include "Analytics/MetricsService.h"
#include "Support/TempDirectory.h"

namespace Korvane::Analytics {
namespace {

using Data::Properties;

TEST(AnalyticEventTest, RequiredPropertiesMustAllBeKeysOfTheMap) {
    struct Case {
        const char* name;
        std::vector<std::string> required;
        Properties::Map map;
        bool has;
    };
    const Case cases[] = {
        {"nothing required", {}, {}, true},
        {"all present", {"a", "b"}, {{"b", 1}, {"a", std::monostate{}}, {"c", 2}}, true},
        {"one missing", {"a", "b"}, {{"a", 1}}, false},
        {"empty map", {"a"}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Event::AnalyticEvent::With("gmp_resign", c.required).HasRequieredProperties(c.map), c.has);
    }
}

// Runs in a temporary working directory and goes back to the previous one afterwards.
class WorkingDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
    }
    // Runs before the fixture's members are destroyed, so the process has left the directory by
    // the time `folder` goes.
    void TearDown() override { std::filesystem::current_path(previous); }

    Korvane::Testing::TempDirectory folder;
    std::filesystem::path previous;
};

TEST_F(WorkingDirectoryTest, TheAnalyticsConfigIsReadWholeFromTheWorkingDirectory) {
    EXPECT_THROW(Helper::LoadAnalyticsConfig().Execute(), Helper::AnalyticsConfigError);
    std::filesystem::create_directory("Data");
    using namespace std::string_literals;
    // The s suffix keeps the full length: a plain literal would be cut at the zero byte, and the
    // test could not tell whether the loader reads past it.
    const std::string text = "taggers:\n  - amplitude\n\0binary ok\n"s;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream("Data/analytics-config.yml", std::ios::binary) << text;
    EXPECT_EQ(Helper::LoadAnalyticsConfig().Execute(), text);
}

class LastEventOnly final : public Generic::Metrics::MetricsService {
public:
    using MetricsService::PublishMetric;
    // Declaring this override hides the base's other overloads of the name; the using-declaration
    // above makes the one-argument call visible again.
    void PublishMetric(const std::string& key, const Properties& properties) override {
        last = key;
        lastLog = properties.GetLog();
        ++count;
    }
    std::string last;
    // Starts as a non-empty text, so that an empty log afterwards can only come from a call.
    std::string lastLog = "unset";
    int count = 0;
};

TEST(MetricsServiceTest, AnEventWithoutPropertiesIsPublishedWithAnEmptyBag) {
    LastEventOnly service;
    service.PublishMetric("nav_logout_button");
    EXPECT_EQ(service.last, "nav_logout_button");
    EXPECT_EQ(service.lastLog, "");
    EXPECT_EQ(service.count, 1);
}

}  // namespace
}  // namespace Korvane::Analytics
