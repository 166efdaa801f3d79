/*
 * Checks the reading and writing of time spans as text, from the accepted forms through the
 * refused ones to a full round trip. There are two readers, ParseInvariantTimeSpan, which throws
 * on bad text, and ParseTimeSpan, which gives an absent value; what FormatTimeSpan writes has to
 * be readable by both. Spans are held as seconds in a double, which limits how exactly the largest
 * ones survive.
 */
#include "Foundation/Json/InvariantTimeSpan.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Foundation/Json/Serializer.h"

namespace Korvane::Json {
namespace {

TEST(InvariantTimeSpanTest, ReadsEveryFormTheBackendSends) {
    struct Case {
        std::string text;
        double seconds;
    };
    // A number alone means days, two parts mean hours and minutes, and a part before a dot means
    // days. So "1.02:03:04" is 86400 + 7200 + 180 + 4 = 93784 seconds. A leading minus applies to
    // the whole span, fraction included.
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
        {"10675199.02:48:05.4775807", 922337203685.4775807},
        {"-10675199.02:48:05.4775808", -922337203685.4775808},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ParseInvariantTimeSpan(c.text).count(), c.seconds);
    }
}

TEST(InvariantTimeSpanTest, RefusesAnyOtherTextWithATypedError) {
    // Among the refused: hours above 23, minutes or seconds above 59, more than seven fraction
    // digits, empty parts, surrounding blanks, a plus sign, and digits other than the ASCII ones.
    const std::string cases[] = {
        "25:00:00",  "24:00",     "00:60:00",          "00:00:60",   "00:00:00.12345678", "next week",
        "",          "-",         "12:",       ":30",       "1.",                "1.02",       "00:00:00.",         " 00:00:05",
        "00:00:05 ", "00:00:05Z", "1:2:3:4",           "--00:00:01", "+00:00:01",         "123:00",
        "10675200",  "1.1.00:00", "999999999999:00:00", "00:00.5",   "0x10",              "١٢:٣٠",
        // One tick past the longest span the backend's type holds, either way.
        "10675199.02:48:05.4775808", "-10675199.02:48:05.4775809", "10675199.23:59:59",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseInvariantTimeSpan(text), TimeSpanFormatError);
    }
}

TEST(InvariantTimeSpanTest, EverySpanEitherReaderTakesIsWrittenBackAndReadAsTheSameValue) {
    struct Case {
        std::string text;
        const char* written;  // what the writer makes of it, where it is not the text itself
    };
    // A fraction is written with seven digits, so .25 becomes .2500000, and days get a full clock
    // part. In the largest spans the step between doubles is 1/8192 second: .4775807 falls nearest
    // to 3912/8192, which is written as .4775391.
    const Case cases[] = {
        {"00:00:00", nullptr},
        {"1.02:03:04", nullptr},
        {"-00:00:05", nullptr},
        {"00:00:01.0000001", nullptr},
        {"23:59:59.9999999", nullptr},
        {"-1.00:00:00.25", "-1.00:00:00.2500000"},
        {"3", "3.00:00:00"},
        {"10675199", "10675199.00:00:00"},
        // At the top a double keeps a tick of about 120 us: the nearest value is written.
        {"10675199.02:48:05.4775807", "10675199.02:48:05.4775391"},
        {"-10675199.02:48:05.4775808", "-10675199.02:48:05.4775391"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = ParseInvariantTimeSpan(c.text);
        const std::string written = FormatTimeSpan(value);
        EXPECT_EQ(written, c.written ? std::string(c.written) : c.text);
        // Compared exactly and not within a tolerance: once written, a value must not drift when
        // it is read again.
        EXPECT_EQ(ParseInvariantTimeSpan(written).count(), value.count());
        const auto read = ParseTimeSpan(written);
        ASSERT_TRUE(read.IsPresent());
        EXPECT_EQ(read->count(), value.count());
    }
}

TEST(InvariantTimeSpanTest, ASpanNoReaderTakesIsNotWritten) {
    // 922337203686 lies just above the limit of about 922337203685.48 seconds, so the range check
    // is tested close to its edge as well as far beyond it.
    const double refused[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(), 922337203686.0, -922337203686.0, 1e300};
    for (double seconds : refused) {
        SCOPED_TRACE(seconds);
        EXPECT_THROW(FormatTimeSpan(std::chrono::duration<double>(seconds)), JsonSerializationException);
    }
    EXPECT_TRUE(ParseTimeSpan("10675199.02:48:05.4775808").IsAbsent());
    EXPECT_TRUE(ParseTimeSpan("10675200.00:00:00").IsAbsent());
}

TEST(InvariantTimeSpanTest, TheErrorQuotesTheText) {
    try {
        ParseInvariantTimeSpan("soon");
        // Without this line a parser that accepted the text would let the test pass, as the checks
        // stand only in the catch block.
        FAIL();
    } catch (const TimeSpanFormatError& error) {
        EXPECT_EQ(error.Message(), "String 'soon' was not recognized as a valid TimeSpan.");
        EXPECT_EQ(error.TypeName(), "TimeSpanFormatError");
    }
}

}  // namespace
}  // namespace Korvane::Json
