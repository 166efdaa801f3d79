#include "Foundation/Json/InvariantTimeSpan.h"

#include <gtest/gtest.h>

#include <string>

namespace Korvane::Json {
namespace {

TEST(InvariantTimeSpanTest, ReadsEveryFormTheBackendSends) {
    struct Case {
        std::string text;
        double seconds;
    };
    const Case cases[] = {
        {"00:00:00", 0},
        {"-00:00:05", -5},
        {"1.02:03:04", 86400 + 2 * 3600 + 3 * 60 + 4},
        {"12:30", 12 * 3600 + 30 * 60},
        {"3", 3 * 86400},
        {"-2", -2 * 86400},
        {"00:00:05.5", 5.5},
        {"00:00:01.0000001", 1.0000001},
        {"23:59:59.9999999", 86399.9999999},
        {"7:5:3", 7 * 3600 + 5 * 60 + 3},
        {"1.02:03", 86400 + 2 * 3600 + 3 * 60},
        {"-1.00:00:00.25", -86400.25},
        {"10675199", 10675199.0 * 86400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ParseInvariantTimeSpan(c.text).count(), c.seconds);
    }
}

TEST(InvariantTimeSpanTest, RefusesAnyOtherTextWithATypedError) {
    const std::string cases[] = {
        "25:00:00",  "24:00",     "00:60:00",          "00:00:60",   "00:00:00.12345678", "next week",
        "",          "-",         "12:",       ":30",       "1.",                "1.02",       "00:00:00.",         " 00:00:05",
        "00:00:05 ", "00:00:05Z", "1:2:3:4",           "--00:00:01", "+00:00:01",         "123:00",
        "10675200",  "1.1.00:00", "999999999999:00:00", "00:00.5",   "0x10",              "١٢:٣٠",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseInvariantTimeSpan(text), TimeSpanFormatError);
    }
}

TEST(InvariantTimeSpanTest, TheErrorQuotesTheText) {
    try {
        ParseInvariantTimeSpan("soon");
        FAIL();
    } catch (const TimeSpanFormatError& error) {
        EXPECT_EQ(error.Message(), "String 'soon' was not recognized as a valid TimeSpan.");
        EXPECT_EQ(error.TypeName(), "TimeSpanFormatError");
    }
}

}  // namespace
}  // namespace Korvane::Json
