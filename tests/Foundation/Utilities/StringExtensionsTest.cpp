/*
 * Checks the text, date and lookup helpers. The text part shortens names, reads the parameters of
 * a link, and reads and writes expiration dates. The rest decides whether a Facebook name or
 * picture is shown and looks up keys that may be missing. Most tests run a table of inputs against
 * exact results, with the limits and odd forms as rows of their own.
 */
#include <gtest/gtest.h>

#include <map>
#include <unordered_map>

#include "Foundation/Utilities/Configuration.h"
#include "Foundation/Utilities/DictionaryExtensions.h"
#include "Foundation/Utilities/FacebookValidator.h"
#include "Foundation/Utilities/StringExtensions.h"
#include "Platform/Text/Utf8.h"

namespace Korvane::Generic {
namespace {

using namespace StringExtensions;

// The long cut allows 20 characters and the short one 9. A longer name keeps that many and gets
// three dots, so a short cut can come out longer than the name: 10 characters become 9 + 3 = 12.
// In "abcdefgh😀" the emoji takes places 9 and 10, so the cut falls back to 8 and does not split
// it.
TEST(StringExtensionsTest, NameCutsCountUtf16Characters) {
    struct Case {
        std::string name;
        std::string longCut;
        std::string shortCut;
    };
    const std::string twenty = "abcdefghijklmnopqrst";
    const Case cases[] = {
        {"", "", ""},
        {"abcdefghi", "abcdefghi", "abcdefghi"},
        {"abcdefghij", "abcdefghij", "abcdefghi..."},
        {twenty, twenty, "abcdefghi..."},
        {twenty + "u", twenty + "...", "abcdefghi..."},
        // Two-byte and three-byte letters are one character each.
        {"ñññññññññ", "ñññññññññ", "ñññññññññ"},
        {"ñññññññññá", "ñññññññññá", "ñññññññññ..."},
        {"日本語日本語日本語日本", "日本語日本語日本語日本", "日本語日本語日本語..."},
        // An emoji is a surrogate pair: two characters, never split.
        {"abcdefgh😀", "abcdefgh😀", "abcdefgh..."},
        {"abcdefg😀", "abcdefg😀", "abcdefg😀"},
        {"abcdefg😀x", "abcdefg😀x", "abcdefg😀..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrunkLongName(c.name), c.longCut);
        EXPECT_EQ(TrunkShortName(c.name), c.shortCut);
    }
    EXPECT_EQ(Text::Utf16Length(TrunkLongName(twenty + "u")), 23u);
    EXPECT_EQ(Text::Utf16Length(TrunkShortName("abcdefghij")), 12u);
}

TEST(StringExtensionsTest, NameCutsKeepBrokenBytesWhole) {
    // A cut sequence at the end and stray continuation bytes count one character each and stay as they are.
    const std::string broken = "abcdefgh\xC3";
    // Eight letters and one broken byte make 9 characters, which still fits.
    EXPECT_EQ(TrunkShortName(broken), broken);
    // Ten characters here, so the ninth, the first stray byte, is kept and the second gives way to
    // the dots.
    EXPECT_EQ(TrunkShortName("abcdefgh\x80\x80"), "abcdefgh\x80...");
}

TEST(StringExtensionsTest, ParsesTheQueryParametersOfALink) {
    using Parameters = std::unordered_map<std::string, std::string>;
    struct Case {
        std::string url;
        Parameters expected;
    };
    // The first of two equal names wins, and names differ by capitals. A value ends at a second
    // equals sign, and a second question mark ends the parameters. Nothing is decoded, so %20 and
    // + stay as written. A piece without an equals sign is skipped, while an empty name or an
    // empty value is kept.
    const Case cases[] = {
        {"https://x.test/invite?id=ab12&lang=es&id=zz", {{"id", "ab12"}, {"lang", "es"}}},
        {"https://x.test/invite", {}},
        {"https://x.test/?k=x=y", {{"k", "x"}}},
        {"https://x.test/?a=1?b=2", {{"a", "1"}}},
        {"https://x.test/?a=%20+b&A=2", {{"a", "%20+b"}, {"A", "2"}}},
        {"https://x.test/?", {}},
        {"https://x.test/?flag&&a=1&", {{"a", "1"}}},
        {"https://x.test/?=v&e=", {{"", "v"}, {"e", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ParseUrlParameters(c.url), c.expected);
    }
}

TEST(StringExtensionsTest, ParsesExpirationDatesInTheStoredForm) {
    using namespace std::chrono;
    EXPECT_EQ(Tallorin::Configuration::DateFormat, "MM/dd/yyyy HH:mm:ss");
    struct Case {
        std::string text;
        DateTime expected;
    };
    // Only the date and the time, the first two parts between spaces, are read. The +01:00 is
    // ignored and does not shift the result.
    const Case cases[] = {
        {"03/07/2024 18:05:09", sys_days(2024y / 3 / 7) + 18h + 5min + 9s},
        {"02/29/2024 00:00:00 +01:00", sys_days(2024y / 2 / 29)},
        {"12/31/1999 23:59:59 extra parts", sys_days(1999y / 12 / 31) + 23h + 59min + 59s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseExpirationDate(c.text), c.expected);
    }
    // Both parts must be there, with two-digit fields and the exact separators. A double space
    // leaves the second part empty. Dates that do not exist fail too, such as February 29 of 2023
    // or hour 24.
    for (const char* bad : {"", "03/07/2024", "3/7/2024 18:05:09", "03/07/2024  18:05:09", "13/01/2024 00:00:00",
                            "02/29/2023 00:00:00", "03/07/2024 24:00:00", "03-07-2024 18:05:09", "03/07/2024T18:05:09",
                            "aa/07/2024 18:05:09", "00/10/0000 00:00:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ParseExpirationDate(bad), DateFormatError);
    }
}

// The backend writes 01/01/0001 for "no date" and 12/31/9999 for "never": every date of years 1 to 9999 reads as
// itself and is written back as the same text.
TEST(StringExtensionsTest, EveryDateOfTheBackendsRangeReadsAsItselfAndIsWrittenBackTheSame) {
    using namespace std::chrono;
    // 04/12/2262 is the day after a 64-bit count of nanoseconds since 1970 runs out, so DateTime
    // has to use a coarser unit to pass this row.
    const std::pair<std::string, DateTime> cases[] = {
        {"01/01/0001 00:00:00", SmallestDate},
        {"06/15/1500 12:00:00", sys_days(1500y / 6 / 15) + 12h},
        {"01/01/1970 00:00:00", DateTime{}},
        {"04/12/2262 00:00:00", sys_days(2262y / 4 / 12)},
        {"12/31/9999 23:59:59", sys_days(9999y / 12 / 31) + 23h + 59min + 59s},
    };
    for (const auto& [text, date] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseExpirationDate(text), date);
        EXPECT_EQ(FormatExpirationDate(date), text);
    }
    // The far end must also sort after ordinary dates. A value that had overflowed could compare
    // as earlier.
    EXPECT_LT(ParseExpirationDate("12/31/1999 00:00:00"), ParseExpirationDate("12/31/9999 23:59:59"));
}

TEST(StringExtensionsTest, FormatsDatesInTheStoredForm) {
    using namespace std::chrono;
    // The 999 ms in the first row are cut off, not rounded up to the next second.
    const std::pair<DateTime, std::string> cases[] = {
        {sys_days(2024y / 3 / 7) + 18h + 5min + 9s + 999ms, "03/07/2024 18:05:09"},
        {sys_days(1999y / 12 / 31) + 23h + 59min + 59s, "12/31/1999 23:59:59"},
        // Nothing outside the backend's range is written: a date before it or after it is its end.
        {DateTime::min(), "01/01/0001 00:00:00"},
        {SmallestDate - 1h, "01/01/0001 00:00:00"},
        {LargestDate, "12/31/9999 23:59:59"},
        {DateTime::max(), "12/31/9999 23:59:59"},
    };
    for (const auto& [date, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FormatExpirationDate(date), text);
    }
    // Holds whole seconds only, because a fraction would be lost in the text and the two dates
    // would differ.
    const DateTime date = sys_days(2030y / 1 / 2) + 3h + 4min + 5s;
    EXPECT_EQ(ParseExpirationDate(FormatExpirationDate(date)), date);
}

TEST(FacebookValidatorTest, ShowsNameAndAvatarOnlyWhenSetAndChosen) {
    using namespace FacebookValidator;
    // A name is shown only if it is present, not empty and the player's switch is on. The empty
    // braces stand for no name at all.
    EXPECT_TRUE(HasFacebookNameAndShowing(std::string("Ann"), true));
    EXPECT_FALSE(HasFacebookNameAndShowing(std::string(""), true));
    EXPECT_FALSE(HasFacebookNameAndShowing(std::string("x"), false));
    EXPECT_FALSE(HasFacebookNameAndShowing({}, true));

    // Two bytes are enough: the picture only has to be non-empty, and its content is not looked
    // at.
    const std::vector<std::uint8_t> picture{0xFF, 0xD8};
    EXPECT_TRUE(HasFacebookAvatarAndShowing(picture, true));
    EXPECT_FALSE(HasFacebookAvatarAndShowing(picture, false));
    EXPECT_FALSE(HasFacebookAvatarAndShowing(std::vector<std::uint8_t>{}, true));
    EXPECT_FALSE(HasFacebookAvatarAndShowing({}, true));
}

TEST(DictionaryExtensionsTest, AMissingKeyGivesTheEmptyValue) {
    const std::map<std::string, int> counts{{"a", 3}};
    const std::unordered_map<int, std::string> names{{1, "one"}};
    EXPECT_EQ(DictionaryExtensions::ValueOrDefault(counts, "a"), 3);
    // A missing key gives the value type's empty value, 0 for a number and "" for a text. The maps
    // are const, so the lookup cannot add the key.
    EXPECT_EQ(DictionaryExtensions::ValueOrDefault(counts, "b"), 0);
    EXPECT_EQ(DictionaryExtensions::ValueOrDefault(names, 2), "");
}

}  // namespace
}  // namespace Korvane::Generic
