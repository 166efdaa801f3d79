/*
 * Pins down the text helpers: decoding and cutting UTF-8, changing ASCII case, reading digits and
 * splitting. The UTF-8 tests run tables of named cases, so a failure reports the case through its
 * trace. They share one rule: a byte that starts no well-formed sequence is taken alone, as one
 * character, and reading goes on after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Text/Ascii.h"
#include "Platform/Text/Case.h"
#include "Platform/Text/Split.h"
#include "Platform/Text/Utf8.h"

namespace Korvane::Text {
namespace {

// One input with the result expected from decoding at offset 0. For malformed input the code point
// is the raw value of the first byte and the length is 1, so a caller that steps by the length
// moves on.
struct DecodeCase {
    std::string name;
    std::string text;
    char32_t codePoint;
    std::size_t length;
    bool valid;
};

TEST(Utf8Test, ReadsWellFormedSequencesAndTakesAnythingElseAsOneByte) {
    const DecodeCase cases[] = {
        {"ASCII", "a", U'a', 1, true},
        {"two bytes", "\u00F1", U'\u00F1', 2, true},
        {"three bytes", "\u20AC", U'\u20AC', 3, true},
        {"four bytes", "\U0001F600", U'\U0001F600', 4, true},
        {"a stray continuation byte", "\x80", 0x80, 1, false},
        {"a sequence cut short", "\xE2\x82", 0xE2, 1, false},
        {"a lead without its continuation",
         "\xC3"
         "a",
         0xC3, 1, false},
        {"an overlong form", "\xC0\x80", 0xC0, 1, false},
        {"a surrogate", "\xED\xA0\x80", 0xED, 1, false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0xF4, 1, false},
        {"a byte no sequence starts with", "\xFF", 0xFF, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded d = DecodeAt(c.text, 0);
        EXPECT_EQ(d.CodePoint, c.codePoint);
        EXPECT_EQ(d.Length, c.length);
        EXPECT_EQ(d.Valid, c.valid);
        if (c.valid) {
            EXPECT_EQ(EncodeUtf8(c.codePoint), c.text);
        }
        // Decoding a whole text is strict where DecodeAt is lenient: one malformed byte leaves it
        // without a value.
        EXPECT_EQ(DecodeUtf8(c.text).has_value(), c.valid);
    }
    EXPECT_EQ(DecodeUtf8("a\u00F1\U0001F600"), std::u32string(U"a\u00F1\U0001F600"));
}

// The same count is applied three times, as code points, as UTF-16 units and as bytes, with one
// expected prefix for each.
struct CutCase {
    std::string name;
    std::string text;
    std::size_t count;
    std::string codePoints, units, bytes;
};

TEST(Utf8Test, CutsNeverSplitACharacter) {
    const std::string mixed = "a\u00F1\u20AC\U0001F600b";  // 1 + 2 + 3 + 4 + 1 bytes; 6 UTF-16 units
    // With a count of 4, the first three characters use 3 UTF-16 units and the emoji needs 2 more,
    // so it is dropped. In bytes, "a" and "ñ" use 3 and the euro sign needs 3 more, so the cut
    // falls after "ñ".
    const CutCase cases[] = {
        {"nothing", mixed, 0, "", "", ""},
        {"one", mixed, 1, "a", "a", "a"},
        {"two", mixed, 2, "a\u00F1", "a\u00F1", "a"},
        {"four", mixed, 4, "a\u00F1\u20AC\U0001F600", "a\u00F1\u20AC", "a\u00F1"},
        {"five", mixed, 5, mixed, "a\u00F1\u20AC\U0001F600", "a\u00F1"},
        {"more than the text", mixed, 100, mixed, mixed, mixed},
        {"an invalid byte counts as one character", "\xFF\xFE", 1, "\xFF", "\xFF", "\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirstCodePoints(c.text, c.count), c.codePoints);
        EXPECT_EQ(FirstUtf16Units(c.text, c.count), c.units);
        EXPECT_EQ(FirstBytes(c.text, c.count), c.bytes);
    }
    EXPECT_EQ(CodePointCount(mixed), 5u);
    EXPECT_EQ(Utf16Length(mixed), 6u);
    EXPECT_EQ(Utf16Length("\xFF\x80"), 2u);
}

TEST(AsciiTest, ChangesOnlyAsciiLettersAndReadsOnlyAsciiDigits) {
    EXPECT_EQ(ToUpperAscii("tid_\u00F1a1"), "TID_\u00F1A1");
    EXPECT_EQ(ToLowerAscii("UserName\u00D1"), "username\u00D1");
    EXPECT_TRUE(EqualsIgnoringAsciiCase("Content-Type", "content-type"));
    // The two letters differ only in case, but they lie outside ASCII, so they count as different.
    EXPECT_FALSE(EqualsIgnoringAsciiCase("\u00F1", "\u00D1"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("ab", "abc"));
    EXPECT_EQ(ToUpper("\u00F1"), "\u00D1");  // the locale-independent case mapping is ICU's

    std::size_t pos = 1;
    int value = -1;
    EXPECT_TRUE(ReadDigits("x2024-", pos, 4, value));
    EXPECT_EQ(value, 2024);
    EXPECT_EQ(pos, 5u);
    EXPECT_FALSE(ReadDigits("x2024-", pos, 2, value));  // "-" is no digit
    // The assignment yields pos itself, so the call still works on the variable. One digit is left
    // from there and two are wanted.
    EXPECT_FALSE(ReadDigits("12", pos = 1, 2, value));  // past the end
    EXPECT_EQ(pos, 1u);
    // A failed read leaves both the position and the value alone, so 2024 from the first read is
    // still there.
    EXPECT_EQ(value, 2024);
}

TEST(SplitTest, KeepsEmptyPieces) {
    using Pieces = std::vector<std::string_view>;
    // The number of pieces is the number of separators plus one, so an empty text still gives one
    // empty piece.
    EXPECT_EQ(Split("a,,b", ','), (Pieces{"a", "", "b"}));
    EXPECT_EQ(Split("", ','), (Pieces{""}));
    EXPECT_EQ(Split("a,", ','), (Pieces{"a", ""}));
    EXPECT_EQ(Split("abc", ','), (Pieces{"abc"}));
}

}  // namespace
}  // namespace Korvane::Text
