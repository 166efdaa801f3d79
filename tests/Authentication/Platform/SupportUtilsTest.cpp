#include <gtest/gtest.h>

#include <string>

#include "Authentication/Platform/Support/SupportUtils.h"
#include "Foundation/Utilities/StringExtensions.h"

namespace Korvane::Platform::Support::Util {
namespace {

const std::string kBoard = "https://help.test";

TEST(SupportUtilsTest, TheSupportBoardAndTheContactFormCarryTheSameQuery) {
    const std::string query =
        "?application=Lumbriquette&game_version=1.4.0&user_id=31&username=ann&email=ann%40x.test&language=es"
        "&platform=Android&device=Pixel%207&os_version=Android%2014&connection_type=WiFi&carrier=Movistar&b_id=0";
    EXPECT_EQ(SupportUtils::BuildSupportUrl(kBoard, "Lumbriquette", "1.4.0", "31", "ann", "ann@x.test", "es", "Android",
                                            "Pixel 7", "Android 14", "WiFi", "Movistar"),
              kBoard + query);
    EXPECT_EQ(SupportUtils::BuildContactFormUrl(kBoard, "Lumbriquette", "1.4.0", "31", "ann", "ann@x.test", "es",
                                                "Android", "Pixel 7", "Android 14", "WiFi", "Movistar"),
              kBoard + "/customer/portal/emails/new" + query);
}

TEST(SupportUtilsTest, HostileValuesAreEscapedOnceAndAddNoParameter) {
    const auto url = SupportUtils::BuildSupportUrl(kBoard, "A&b_id=1", "1.0", "31", "ann&email=evil@x", "a b@x", "%41",
                                                   "Android", "x?y#z", "14", "None", "\xC3\x91");
    EXPECT_NE(url.find("application=A%26b_id%3D1&"), std::string::npos) << url;
    EXPECT_NE(url.find("username=ann%26email%3Devil%40x&"), std::string::npos) << url;
    EXPECT_NE(url.find("email=a%20b%40x&"), std::string::npos) << url;
    EXPECT_NE(url.find("language=%2541&"), std::string::npos) << "escaped once, not decoded: " << url;
    EXPECT_NE(url.find("device=x%3Fy%23z&"), std::string::npos) << url;
    EXPECT_NE(url.find("carrier=%C3%91&b_id=0"), std::string::npos) << url;
    const auto parameters = Generic::StringExtensions::ParseUrlParameters(url);
    EXPECT_EQ(parameters.size(), 12u) << url;
    EXPECT_EQ(parameters.at("b_id"), "0");
}

TEST(SupportUtilsTest, TheHelpCentreFormNamesNoUserName) {
    const auto url =
        SupportUtils::BuildZendeskSupportUrl(kBoard, "Lumbriquette", "1.4.0", "31", "ann the user", "ann smith@x.test",
                                             "es", "Android", "Pixel 7 Pro", "Android 14");
    EXPECT_EQ(url, kBoard +
                       "/hc/es/requests/new/?application=Lumbriquette&version=1.4.0&userid=31"
                       "&email=ann%20smith%40x.test&os=Android&device=Pixel%207%20Pro&osversion=Android%2014"
                       "&language=es");
    EXPECT_EQ(url.find("ann%20the"), std::string::npos);
    EXPECT_EQ(url.find("ann the"), std::string::npos);
}

TEST(SupportUtilsTest, TheHelpCentreLanguageIsOnePathSegment) {
    const std::pair<std::string, std::string> cases[] = {
        {"es", "/hc/es/requests/new/"},
        {"pt-BR", "/hc/pt-BR/requests/new/"},
        {"../admin", "/hc/..%2Fadmin/requests/new/"},
        {"..", "/hc/%2E%2E/requests/new/"},
        {"es?x=1", "/hc/es%3Fx%3D1/requests/new/"},
    };
    for (const auto& [language, path] : cases) {
        SCOPED_TRACE(language);
        const auto url = SupportUtils::BuildZendeskSupportUrl(kBoard, "L", "1", "2", "u", "e", language, "p", "d", "o");
        EXPECT_EQ(url.substr(kBoard.size(), path.size()), path);
    }
}

}  // namespace
}  // namespace Korvane::Platform::Support::Util
