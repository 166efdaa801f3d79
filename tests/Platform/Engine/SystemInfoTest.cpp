/*
 * Checks which region is derived from the device locale, and that the host names a Linux system
 * and a device model.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/SystemInfo.h"
#include "Support/ScopedEnvironment.h"

namespace Korvane::Engine {
namespace {

TEST(SystemInfoTest, TheRegionOfTheDeviceLocale) {
    struct Case {
        const char* lcAll;
        const char* lang;
        std::string region;
    };
    // A set first value wins even without a region: "C" over "en_US.UTF-8" gives "", not "US".
    // Only two letters count, so "001" and "D1" give none, while "br" is raised to "BR".
    const Case cases[] = {
        {"es_ES.UTF-8", nullptr, "ES"}, {"pt_br", nullptr, "BR"},     {"sr_RS@latin", nullptr, "RS"},
        {nullptr, "en_US.UTF-8", "US"}, {"C", "en_US.UTF-8", ""},     {"en", nullptr, ""},
        {"en_001", nullptr, ""},        {"de_D1.UTF-8", nullptr, ""}, {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " / " + (c.lang ? c.lang : "-"));
        Testing::ScopedDeviceLocale locale(c.lcAll, c.lang);
        EXPECT_EQ(SystemInfo::Region(), c.region);
    }
}

TEST(SystemInfoTest, TheHostDescribesItself) {
    EXPECT_EQ(SystemInfo::OperatingSystem().rfind("Linux ", 0), 0u) << SystemInfo::OperatingSystem();
    EXPECT_FALSE(SystemInfo::DeviceModel().empty());
}

}  // namespace
}  // namespace Korvane::Engine
